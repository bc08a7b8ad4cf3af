/*
 * Plugs the sound player, the clip synthesiser and the ad plug-in into static services at start,
 * and clears those three hooks again at the end, with a sound service reset in between.
 */
#include "engine/platform_glue.h"

#include <memory>

#include "engine/assets.h"
#include "engine/desktop_ad_plugin.h"
#include "engine/game_sound_effects.h"
#include "engine/mixer_sound_playback.h"
#include "engine/sound_synthesizer.h"
#include "services/android_bridge.h"
#include "services/sound_manager.h"

namespace Engine {

void PlatformGlue::Install(bool headless) {
    Assets::SetClipSynthesizer(&GameSoundEffects::SynthesizeResource, SoundSynthesizer::SAMPLE_RATE);
    SoundManager::SetPlayback(std::make_shared<MixerSoundPlayback>());
    // The constructor's flag is the opposite of headless, hence the negation.
    AndroidBridge::SetPlugin(std::make_shared<DesktopAdPlugin>(!headless));
}

void PlatformGlue::Uninstall() {
    // The players live on scene objects that close with the app.
    SoundManager::SetPlayback(nullptr);
    SoundManager::Reset();
    AndroidBridge::SetPlugin(nullptr);
    Assets::SetClipSynthesizer(nullptr, 0);
}

}  // namespace Engine
