/*
 * Builds two screens around one component and drives them: a swipeable strip of mode cards with a
 * separate Contract card, and a first-time screen with two plain buttons. Start makes the cards
 * and listens for the end of a drag; on the first-time screen it does neither, as isFirstTime is
 * set and scrollRect stays null. Card taps reach GameModeTapped through the subscriptions in
 * cardTaps, and the owner hears of them through the public events. A released drag starts
 * SnapRect, which runs over several frames and gives way to a new drag.
 */
#include "menu/game_type_options.h"

#include <algorithm>
#include <cmath>

#include "dialogs/dialog_look.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/scroll_view.h"
#include "engine/time.h"
#include "menu/game_type_options_layout.h"
#include "menu/game_variant_menu_card.h"
#include "menu/menu_pictures.h"
#include "services/sound_manager.h"
#include "shell/theme_button.h"
#include "widgets/widget_factory.h"

using Vantrel::GameMode;

Engine::ObjectTemplate GameTypeOptions::StripTemplate() {
    return Engine::ObjectTemplate([](Engine::GameObject* parent) {
        using GameTypeOptionsLayout::Id;
        LayoutObjects<Id> objects = BuildLayout(GameTypeOptionsLayout::kStripTable, parent);
        Engine::GameObject* root = objects.Root();
        auto* options = root->AddComponent<GameTypeOptions>();
        options->gameMenuCard = GameVariantMenuCard::Template();
        // The frame is the viewport: it clips the content and takes the swipes, also
        // between the cards, where nothing is drawn.
        Engine::GameObject* frame = objects[Id::StripFrame];
        frame->AddComponent<Engine::HitArea>();
        frame->AddComponent<Engine::RectMask>();
        Engine::GameObject* content = Engine::GameObject::Create("Content", frame);
        // Two cards need 2 * 60 + 2 * 480 + 40 = 1120, against a frame of 1060, so the strip can
        // move by 60. LoadMenuCards keeps this width for a strip of two.
        content->SetSize({GameTypeOptionsLayout::ContentWidth(2), GameTypeOptionsLayout::kContentHeight});
        options->contentTransform = content;
        options->scrollRect = frame->AddComponent<Engine::ScrollView>();
        options->scrollRect->SetContent(content);
        options->contractSlot = objects[Id::ContractSlot];
        return root;
    });
}

Engine::ObjectTemplate GameTypeOptions::FirstTimeTemplate() {
    return Engine::ObjectTemplate([](Engine::GameObject* parent) {
        using GameTypeOptionsLayout::FirstTimeId;
        LayoutObjects<FirstTimeId> objects = BuildLayout(GameTypeOptionsLayout::kFirstTimeTable, parent);
        Engine::GameObject* root = objects.Root();
        // In the theme's felt, following a theme chosen over the menu.
        DialogLook::Frame(root, ThemeShades::Current().felt);
        root->AddComponent<ThemeButton>()->role = ThemeButton::Role::Dialog;
        DialogLook::Bold(objects.Label(FirstTimeId::Title));
        auto* picture = objects[FirstTimeId::Picture]->AddComponent<Engine::Image>(MenuPictures::ModeFan(GameMode::Standard));
        picture->SetRaycastTarget(false);
        auto* options = root->AddComponent<GameTypeOptions>();
        options->isFirstTime = true;
        objects.OnClick(FirstTimeId::PlayButton, [options] { options->RegularModeTapped(); });
        objects.OnClick(FirstTimeId::SkipButton, [options] { options->SkipTutorialTapped(); });
        DialogLook::Bold(objects.Caption(FirstTimeId::PlayButton));
        DialogLook::Bold(objects.Caption(FirstTimeId::SkipButton));
        return root;
    });
}

void GameTypeOptions::Start() {
    mainMenuCards.clear();
    if (!isFirstTime) LoadMenuCards();
    if (scrollRect) {
        scrollRect->SetHorizontalPosition(0);
        dragEnded = scrollRect->DragEnded().Subscribe([this] { OnEndDrag(); });
    }
}

// Returns null when the template yields no card, so callers check the result before they list it.
// The tap is subscribed here for strip cards and the Contract card alike.
GameVariantMenuCard* GameTypeOptions::MakeCard(GameMode mode, Engine::GameObject* parent) {
    Engine::GameObject* object = gameMenuCard.Instantiate(parent);
    auto* card = object ? object->GetComponent<GameVariantMenuCard>() : nullptr;
    if (!card) {
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    card->UpdateGameVariant(mode);
    cardTaps.push_back(card->EventHandler.Subscribe([this, mode, card](MainMenuCard*) { GameModeTapped(mode, card); }));
    return card;
}

// Adds to mainMenuCards without clearing it, so the list has to be empty on entry; Start and
// ReloadMenuCards see to that. The Contract card stays out of the list and so counts neither for
// the width nor for the positions.
void GameTypeOptions::LoadMenuCards() {
    if (!contentTransform) return;
    if (auto* standard = MakeCard(GameMode::Standard, contentTransform)) mainMenuCards.push_back(standard);
    if (auto* three = MakeCard(GameMode::ThreePlayers, contentTransform)) {
        // The saved game's card goes to the front, where the strip stands at position 0 after
        // Start.
        if (three->IsResume()) {
            mainMenuCards.insert(mainMenuCards.begin(), three);
        } else {
            mainMenuCards.push_back(three);
        }
    }
    const int count = static_cast<int>(mainMenuCards.size());
    Engine::Vector2 size = contentTransform->Size();
    if (count >= GameTypeOptionsLayout::kManyCards) {
        size.x = std::max(GameTypeOptionsLayout::kManyCardsWidth * count, GameTypeOptionsLayout::kManyCardsMinimum);
        contentTransform->SetSize(size);
    }
    // In list order from the left, drawn in that order.
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = mainMenuCards[static_cast<std::size_t>(i)]->Object();
        // Creation order can differ from list order, because the ThreePlayers card is made second
        // but may come first. With two cards the centres are -560 + 60 + 240 = -260 and, 520
        // further on, 260.
        object->SetAsLastSibling();
        object->SetLocalPosition({GameTypeOptionsLayout::SlotCentre(i, count), 0, 0});
    }
    if (contractSlot) contractCard = MakeCard(GameMode::Contract, contractSlot);
}

// Drops the tap subscriptions together with the cards they point to, then clears both the list and
// contractCard, so that no pointer to a destroyed card is left if a new one cannot be made.
void GameTypeOptions::ReloadMenuCards() {
    cardTaps.clear();
    for (MainMenuCard* card : mainMenuCards) Engine::GameObject::Destroy(card->Object());
    mainMenuCards.clear();
    if (contractCard) Engine::GameObject::Destroy(contractCard->Object());
    contractCard = nullptr;
    LoadMenuCards();
}

// The buttons are locked before the event goes out, so handlers already find them off. This class
// has no call that turns them on again. Without a card the tap counts as a choice of the mode.
void GameTypeOptions::GameModeTapped(GameMode variant, GameVariantMenuCard* card) {
    DisableButtons();
    if (card && card->IsResume()) {
        ResumeGame.Invoke();
    } else {
        GameModeSelected.Invoke(variant);
    }
}

// Raises the same event as a tap on a Standard card with no game to resume, so the owner can
// handle both in one place.
void GameTypeOptions::RegularModeTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    GameModeSelected.Invoke(GameMode::Standard);
}

void GameTypeOptions::SkipTutorialTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    SkipTutorial.Invoke();
}

void GameTypeOptions::DisableButtons() {
    std::vector<Engine::Button*> buttons;
    Object()->GetComponentsInChildren(buttons, true);
    for (Engine::Button* button : buttons) button->SetInteractable(false);
}

void GameTypeOptions::OnEndDrag() { StartSequence(SnapRect()); }

Platform::Sequence GameTypeOptions::SnapRect() {
    Engine::ScrollView* scroll = scrollRect;
    if (!scroll) co_return;
    // The speed is taken without its sign, so a glide to either side is waited for.
    while (std::abs(scroll->Velocity().x) > SNAP_VELOCITY) {
        co_await Platform::NextFrame();
        // A new drag takes the strip over; its release snaps again.
        if (scroll->Dragging()) co_return;
    }
    // The snap moves the strip from here on, not what is left of the glide.
    scroll->StopMovement();
    const float start = scroll->HorizontalPosition();
    // Exactly half way goes to the start, position 0.
    const float goal = start > 0.5f ? 1.f : 0.f;
    // From 0.7 the way to 1 is 0.3 and takes 0.15 seconds; a way longer than 0.4 is held to
    // SNAP_SECONDS.
    const float duration = std::min(std::abs(goal - start) * 0.5f, SNAP_SECONDS);
    float t = 0;
    do {
        // A strip already at its goal has duration 0: t becomes 1 at once, which avoids the
        // division and ends the loop after one pass. Otherwise t grows by the frame's share: from
        // 0.7 with 0.15 seconds, a frame of 0.03 adds 0.2 and moves the strip to 0.76. The cap at
        // 1 keeps a long frame from overshooting.
        t = duration > 0 ? std::min(1.f, t + Engine::Time::DeltaTime() / duration) : 1.f;
        // A linear curve from (0, 0) to (1, 1).
        scroll->SetHorizontalPosition(start + (goal - start) * t);
        co_await Platform::EndOfFrame();
        // Checked after each wait, before the next position is written, so the snap does not pull
        // against the finger.
        if (scroll->Dragging()) co_return;
    } while (t < 1);
}
