/*
 * Gives each sound its own AudioSource on one shared object that outlives scene changes. Players
 * only watch that object, so they may outlast it.
 */
#include "shell/mixer_sound_playback.h"

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene_tree.h"
#include "services/sound_manager.h"

using namespace Engine;
namespace {

class MixerSoundPlayer : public SoundPlayer {
public:
    MixerSoundPlayer(GameObject* object, AudioSource* source) : object(object->Handle()), source(source) {}
    void Play() override {
        if (AudioSource* live = Live()) live->Play();
    }
    void Stop() override {
        if (AudioSource* live = Live()) live->Stop();
    }

private:
    // The source while its object lives; the object owns it.
    AudioSource* Live() const {
        // The raw source pointer is used only after this check, since it dangles once the object
        // is gone.
        auto holder = object.lock();
        return holder && !holder->IsDestroyed() ? source : nullptr;
    }

    std::weak_ptr<GameObject> object;
    AudioSource* source;
};

// Finds the shared object or makes it. A root of the same name that is being destroyed or is not
// persistent is passed over, because players on it would soon fall silent.
GameObject* SoundEffectsObject() {
    SceneTree& tree = SceneTree::Current();
    for (GameObject* root : tree.Roots()) {
        if (root->Name() == SoundManager::SOUND_EFFECTS_OBJECT && !root->IsDestroyed() && tree.IsPersistent(root)) {
            return root;
        }
    }
    GameObject* object = GameObject::Create(SoundManager::SOUND_EFFECTS_OBJECT);
    tree.DontDestroyOnLoad(object);
    return object;
}

}  // namespace

std::unique_ptr<SoundPlayer> MixerSoundPlayback::CreatePlayer(const std::string& resourcePath) {
    std::shared_ptr<AudioClip> clip = Assets::LoadClip(resourcePath);
    // Checked first, so a missing clip leaves no empty source behind.
    if (!clip) return nullptr;
    GameObject* object = SoundEffectsObject();
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return std::make_unique<MixerSoundPlayer>(object, source);
}


void MixerSoundPlayback::Prepare(const std::string& resourcePath) { Assets::PrepareClip(resourcePath); }
