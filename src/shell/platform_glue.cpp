/*
 * Plugs the sound synthesiser, the mixer playback and the ad plug-in into the services, and takes
 * them out again.
 */
#include "shell/platform_glue.h"

#include <memory>

#include "engine/assets.h"
#include "shell/desktop_ad_plugin.h"
#include "shell/game_sound_effects.h"
#include "shell/mixer_sound_playback.h"
#include "engine/sound_synthesizer.h"
#include "services/android_bridge.h"
#include "services/sound_manager.h"

using namespace Engine;

void PlatformGlue::Install(bool headless) {
    Assets::SetClipSynthesizer(&GameSoundEffects::SynthesizeResource, SoundSynthesizer::SAMPLE_RATE);
    SoundManager::SetPlayback(std::make_shared<MixerSoundPlayback>());
    // The plug-in takes the opposite flag: headless true passes false.
    AndroidBridge::SetPlugin(std::make_shared<DesktopAdPlugin>(!headless));
}

void PlatformGlue::Uninstall() {
    // The players live on scene objects that close with the app.
    SoundManager::SetPlayback(nullptr);
    // Runs after the playback is detached, so the service resets with no mixer behind it.
    SoundManager::Reset();
    AndroidBridge::SetPlugin(nullptr);
    Assets::SetClipSynthesizer(nullptr, 0);
}

