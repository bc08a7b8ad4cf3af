#pragma once
// A headless app with a canvas at the reference size and the game's sounds, for tests
// of screens built with the widget kit: taps at the places a layout table gives, and
// the count of plays of one sound on its real player.
#include <string>

#include "engine/audio_source.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "services/sound_manager.h"
#include "widgets/layout_table.h"

class ScreenTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        SoundManager::Initialize();
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    /// A point of the canvas (reference pixels from its centre) on the 1920 x 1080 screen.
    static Engine::Vector2 ScreenPoint(Engine::Vector2 canvasPoint) { return {960 + canvasPoint.x, 540 + canvasPoint.y}; }
    /// Presses and releases at a point of the canvas, a frame each.
    void TapAt(Engine::Vector2 canvasPoint) {
        app.PointerDown(ScreenPoint(canvasPoint));
        Frame();
        app.PointerUp(ScreenPoint(canvasPoint));
        Frame();
    }
    /// A quick tap (press and release within one frame) on an object where it is now:
    /// a button of a dialog on its way out, say.
    void TapObject(const Engine::GameObject* object) {
        Engine::Vector3 at = object->Position();
        app.PointerDown({at.x, at.y});
        app.PointerUp({at.x, at.y});
        Frame();
    }
    /// Taps the centre of a part of a table built at the canvas's centre.
    template <typename Id>
    void TapPart(const LayoutTable<Id>& table, Id id) {
        TapAt(table.PlacedBox(id).Centre());
    }
    /// How often the sound has been played so far.
    int Plays(Sounds sound) {
        for (Engine::GameObject* root : app.Tree().Roots()) {
            if (root->Name() != SoundManager::SOUND_EFFECTS_OBJECT) continue;
            for (auto* source : root->GetComponents<Engine::AudioSource>()) {
                if (source->Clip() && source->Clip()->Name() == SoundManager::ResourcePath(sound)) {
                    return source->PlayCount();
                }
            }
        }
        return -1;
    }

    Engine::GameObject* canvas = nullptr;
};
