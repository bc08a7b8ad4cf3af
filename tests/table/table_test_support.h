#pragma once
// The headless app of the table tests with a card factory awake and a play area at the
// screen's lower-left corner (so play-area points are screen pixels).
#include <cmath>
#include <memory>
#include <string>

#include "cards/playing_card.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/headless_app.h"
#include "table/card_controller.h"
#include "table/card_factory.h"

class CardTableTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        factory = Engine::GameObject::Create("CardFactory")->AddComponent<CardFactory>();
        playArea = Engine::GameObject::Create("PlayArea");
    }
    /// A face-up card object for a card in short notation ("QH", "0J").
    CardController* MakeCard(const std::string& text, Engine::Vector3 position = {}) {
        auto card = CardLibrary::PlayingCard::FromString(text);
        card->SetCurrentState(CardLibrary::CardState::FaceUp);
        CardController* controller = CardFactory::controllerForCard(card, playArea);
        controller->Object()->SetLocalPosition(position);
        return controller;
    }
    /// Runs frames of one fixed step until `seconds` have passed.
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kStep))); }

    CardFactory* factory = nullptr;
    Engine::GameObject* playArea = nullptr;
};
