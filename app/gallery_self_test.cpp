/*
 * Plays a person's gestures into the gallery and collects a sentence for each wrong answer. Run
 * lets the scene settle, then goes through its checks in a fixed order, feeding in pointer and key
 * events and stepping frames so that the gallery can respond. The checks share one App and scene,
 * so each starts from what the one before left; the back key comes last because it asks the app to
 * quit. A failing check does not stop the later ones, but a missing fan ends the run at once.
 */
#include "gallery_self_test.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "cards/playing_card.h"
#include "engine/app.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "services/sound_manager.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// With this step the 90 settling frames make 1.5 seconds of frame time.
constexpr double kFrameSeconds = 1.0 / 60;
// Long enough for any slide, flip or Pop of the gallery to end.
constexpr int kSettleFrames = 90;

// Meant for one Run: the list of failures is never cleared, so a second Run would report the first
// one's again. The App is held by reference and must outlive the object.
class GalleryExercise {
public:
    explicit GalleryExercise(Engine::App& app) : app(app) {}

    std::vector<std::string> Run() {
        Frames(kSettleFrames);
        auto* fan = FindComponent<CardFanController>("Card fan");
        if (!fan) return {"the card fan is missing"};
        DragCardBetweenOthers(*fan);
        TapCard(*fan);
        CloseAndReopenDialog();
        PlaySoundButton();
        CloseWithBackKey();
        return failures;
    }

private:
    void Frames(int count) { app.RunFrames(count, kFrameSeconds); }
    // Returns nothing, so a check can write "return Fail(...)" to record a sentence and leave; a
    // plain call records it and carries on.
    void Fail(const std::string& what) { failures.push_back(what); }

    template <typename T>
    T* FindComponent(const std::string& objectName) const {
        GameObject* object = app.Tree().Find(objectName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Drops the depth and uses the object's position as a pointer position, which relies on both
    // having the same coordinates.
    static Vector2 ScreenPosition(const GameObject* object) {
        Engine::Vector3 p = object->Position();
        return {p.x, p.y};
    }
    // Takes the order as texts, a snapshot that stays as it is when the fan is rearranged.
    static std::vector<std::string> Order(CardFanController& fan) {
        std::vector<std::string> texts;
        for (CardController* card : fan.Cards()) texts.push_back(card->Card()->ToShortString());
        return texts;
    }
    // Press and release each get a frame of their own, and the second frame lets the click take
    // effect before the caller looks at the result.
    void Tap(Vector2 at) {
        app.PointerDown(at);
        Frames(1);
        app.PointerUp(at);
        Frames(1);
    }
    // A press, a move in small steps over several frames, and a release.
    void Drag(Vector2 from, Vector2 to) {
        constexpr int kSteps = 12;
        app.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= kSteps; ++i) {
            // The last step lands exactly on the target, so the release happens where the pointer
            // already is. A drag of 120 units moves 10 a frame.
            app.PointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            Frames(1);
        }
        app.PointerUp(to);
        Frames(1);
    }

    // The first card goes between the fifth and the sixth: the four after it move one
    // place to the left, the rest stay, and every card ends at its place in the fan.
    void DragCardBetweenOthers(CardFanController& fan) {
        auto cards = fan.Cards();
        // The drop point is taken from indices 5 and 6, so seven cards are the least that will do.
        if (cards.size() < 7) return Fail("the card fan holds fewer than seven cards");
        std::vector<std::string> before = Order(fan);
        GameObject* first = cards[0]->Object();
        // Only the left strip of the first card is uncovered by its neighbour.
        auto frame = cards[0]->ComputeFrame();
        // Half the distance between the two left edges, but at least 4: edges 30 apart give 15,
        // edges 6 apart give 4.
        float uncovered = std::max(4.f, static_cast<float>(cards[1]->ComputeFrame().X() - frame.X()) / 2);
        // From the card's centre back to its left edge, then into the strip: a width of 100 and a
        // strip value of 15 give 35 left of the centre.
        Vector2 grab = ScreenPosition(first) + Vector2(-static_cast<float>(frame.Width()) / 2 + uncovered, 0);
        Vector2 midway = (ScreenPosition(cards[5]->Object()) + ScreenPosition(cards[6]->Object())) / 2;
        // The pointer travels as far as the card's centre has to go, since the card is held near
        // its edge and not at its centre.
        Drag(grab, grab + (midway - ScreenPosition(first)));
        Frames(kSettleFrames);

        std::vector<std::string> expected = before;
        // Moves the first entry behind the next five: A B C D E F G becomes B C D E F A G.
        std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 6);
        std::vector<std::string> after = Order(fan);
        if (after != expected) Fail("the fan's order after the drop is " + Join(after) + ", not " + Join(expected));
        auto arranged = fan.Cards();
        for (std::size_t i = 0; i < arranged.size(); ++i) {
            Engine::Vector3 at = arranged[i]->Object()->LocalPosition();
            // The fan itself says where a card belongs; half a unit either way is allowed on each
            // axis.
            Engine::Vector3 place = fan.PositionForCardAtIndex(static_cast<int>(i));
            if (std::fabs(at.x - place.x) > 0.5f || std::fabs(at.y - place.y) > 0.5f) {
                Fail("card " + after[i] + " did not settle at its place in the fan");
            }
        }
    }

    // A tap on the uncovered last card turns it face down.
    void TapCard(CardFanController& fan) {
        CardController* last = fan.LastCard();
        if (!last) return Fail("the card fan is empty");
        Tap(ScreenPosition(last->Object()));
        Frames(kSettleFrames);
        if (last->Card()->CurrentState() != CardLibrary::CardState::FaceDown) Fail("a tapped card did not turn over");
    }

    void CloseAndReopenDialog() {
        GameObject* dialog = app.Tree().Find("Dialog");
        GameObject* close = dialog ? dialog->FindInChildren("Button Close") : nullptr;
        GameObject* reopen = app.Tree().Find("Button Dialog");
        if (!dialog || !close || !reopen) return Fail("the dialog or its buttons are missing");
        // Read before the dialog is closed, as the place it must come back to.
        Engine::Vector3 rest = dialog->LocalPosition();
        Tap(ScreenPosition(close));
        Frames(kSettleFrames);
        // Being inactive is what counts as gone, and that is looked at only after the settling
        // frames. Without it the reopening would prove nothing, so the check ends here.
        if (dialog->ActiveSelf()) return Fail("the dialog stayed after its Close button was tapped");
        Tap(ScreenPosition(reopen));
        Frames(kSettleFrames);
        if (!dialog->ActiveSelf()) return Fail("\"Dialog\" did not bring the dialog back");
        if (Engine::Vector3::Distance(dialog->LocalPosition(), rest) > 1) Fail("the dialog came back elsewhere");
    }

    // Judges by the player's count of plays: exactly one more is right, so a sound played twice
    // fails as well. The player must exist before the tap, which holds because the scene
    // initializes SoundManager when it is built.
    void PlaySoundButton() {
        GameObject* button = app.Tree().Find("Button Won");
        if (!button) return Fail("the sound button \"Won\" is missing");
        Engine::AudioSource* player = SoundPlayer(SoundManager::ResourcePath(Sounds::Won));
        if (!player) return Fail("no player holds the sound \"Won\"");
        int plays = player->PlayCount();
        Tap(ScreenPosition(button));
        if (player->PlayCount() != plays + 1) Fail("the button \"Won\" did not play its sound");
    }

    // Escape (the back key) ends the gallery's frame loop. The key goes through the
    // event queue, as a real key press does.
    void CloseWithBackKey() {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.state = SDL_PRESSED;
        press.key.keysym.sym = SDLK_ESCAPE;
        press.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        // SDL answers 1 when the event was queued, 0 when a filter dropped it and a negative
        // number on an error.
        if (SDL_PushEvent(&press) != 1) return Fail("the key press could not be queued");
        Frames(1);
        if (!app.QuitRequested()) Fail("the back key did not close the gallery");
    }

    // The sound service's player of a clip, on its persistent object.
    Engine::AudioSource* SoundPlayer(const std::string& resourcePath) const {
        for (GameObject* root : app.Tree().Roots()) {
            if (root->Name() != SoundManager::SOUND_EFFECTS_OBJECT) continue;
            for (auto* source : root->GetComponents<Engine::AudioSource>()) {
                // A source may have no clip, so that is tested before the clip's name is compared
                // with the resource path.
                if (source->Clip() && source->Clip()->Name() == resourcePath) return source;
            }
        }
        return nullptr;
    }

    static std::string Join(const std::vector<std::string>& texts) {
        std::string joined;
        for (const auto& text : texts) joined += (joined.empty() ? "" : ",") + text;
        return joined;
    }

    Engine::App& app;
    std::vector<std::string> failures;
};

}  // namespace

std::vector<std::string> ExerciseGallery(Engine::App& app) { return GalleryExercise(app).Run(); }
