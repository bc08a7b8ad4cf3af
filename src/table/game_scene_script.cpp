#include "table/game_scene_script.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "game/turn_loop.h"
#include "platform/log.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/currency_manager.h"
#include "services/game_access_layer.h"
#include "services/sound_manager.h"
#include "services/storage_manager.h"
#include "table/game_scene_dialogs.h"
#include "table/game_view.h"

using Vantrel::GameMode;
using Vantrel::GameType;
using Vantrel::PlayerId;

GameSceneScript::GameSceneScript() = default;
GameSceneScript::~GameSceneScript() = default;

// ----- Scene start ----------------------------------------------------------------------

void GameSceneScript::Start() {
    gameView = gameViewTransform ? gameViewTransform->GetComponentInChildren<GameView>(true) : nullptr;
    if (!gameView || !dialogs) {
        Platform::Log::Error("The game scene has no table view or no dialogs");
        return;
    }
    viewSubscriptions.push_back(gameView->GameViewMoveCompleted.Add([this] {
        if (!loop) return;
        MoveShown.Invoke();
        loop->PresentationDone();
    }));
    viewSubscriptions.push_back(gameView->GameViewShowHandSummary.Add([this] {
        if (loop) loop->PresentationDone();
    }));
    viewSubscriptions.push_back(
        gameView->MoveHandler.Add([this](GameView* sender, const MovePtr& move) { MakeMove(sender, move); }));
    viewSubscriptions.push_back(gameView->ContractDealShown.Add([this] {
        dialogs->ShowContractRound(board, [this] {
            if (gameView) gameView->RoundNotification_AlertDone();
        });
    }));
    viewSubscriptions.push_back(gameView->LayoffChoiceRequested.Add(
        [this](const std::vector<GameView::MeldPtr>& melds) { OfferLayoffChoice(melds); }));

    // The introduction's sequence starts first, so that it resumes first on the next
    // frame and the game's sequence already finds it shown.
    if (Vantrel::GameAccessLayer::GetCurrentGame() == GameType::Tutorial) StartSequence(DisplayGameIntro());
    if (Vantrel::GameAccessLayer::GetLoadSavedGame() && Vantrel::GameAccessLayer::SavedGame(GameType::Single)) {
        StartSequence(LoadSavedGame());
    } else {
        StartSequence(StartNewGame());
    }
    if (jokerCancelButton) jokerCancelButton->SetActive(false);
}

Platform::Sequence GameSceneScript::DisplayGameIntro() {
    co_await Platform::NextFrame();
    if (StorageManager::LocalFlag(GAME_INTRO_FLAG)) co_return;
    const bool shown = dialogs->ShowGameIntro([this] { ApplyCurrentStage(); });
    if (!shown) co_return;
    introDisplayed = true;
    StorageManager::SetLocalFlag(GAME_INTRO_FLAG, true);
}

Platform::Sequence GameSceneScript::StartNewGame() {
    co_await Platform::NextFrame();
    const GameMode mode = Vantrel::GameAccessLayer::GetCurrentGameMode();
    auto gameBoard = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
    // From this moment a saved game exists.
    gameBoard->SaveGame();
    BeginGame(std::move(gameBoard));
    StartGame();
}

Platform::Sequence GameSceneScript::LoadSavedGame() {
    co_await Platform::NextFrame();
    // Read again from the store: the one the scene start saw may have been replaced.
    auto gameBoard = Vantrel::GameAccessLayer::SavedGame(GameType::Single);
    if (!gameBoard) {
        StartSequence(StartNewGame());
        co_return;
    }
    gameBoard->ResumeGame();
    BeginGame(std::move(gameBoard));
    StartGame();
}

void GameSceneScript::BeginGame(BoardPtr gameBoard) {
    board = std::move(gameBoard);
    loop = std::make_unique<Vantrel::TurnLoop>(board, Engine::App::Current()->Scheduler(), *this);
    gameView->LoadGame(board);
    savedHandOrder = PersonHandOrder();
}

void GameSceneScript::StartGame() {
    if (introDisplayed) return;  // the introduction's close applies the first stage
    if (board->Config()->Variant() == GameMode::Contract && !StorageManager::LocalFlag(CONTRACT_INTRO_FLAG)) {
        dialogs->ShowContractIntro([this] { ApplyCurrentStage(); });
        return;
    }
    ApplyCurrentStage();
}

// ----- The turn ------------------------------------------------------------------------

void GameSceneScript::ApplyCurrentStage() {
    if (loop) loop->ApplyCurrentStage();
}

void GameSceneScript::MakeMove(GameView* /*sender*/, const MovePtr& move) {
    if (loop && loop->MakeMove(move)) return;
    Platform::Log::Warning("A move of the person came out of turn and was not applied: " +
                           (move ? move->ToString() : std::string("none")));
}

void GameSceneScript::PresentMove(const MovePtr& move) {
    gameView->ApplyMove(move);
    savedHandOrder = PersonHandOrder();
    UpdateJokerOffer();
}

void GameSceneScript::EnableLocalMove() {
    gameView->EnableMove();
    savedHandOrder = PersonHandOrder();
    UpdateJokerOffer();
}

void GameSceneScript::PresentHandOver() {
    // The view raises GameViewShowHandSummary, which the loop answers by scoring the hand.
    gameView->DisplayHandOver();
}

void GameSceneScript::PresentHandSummary() {
    dialogs->ShowRoundOver([this] {
        dialogs->ShowScoreCard(board, [this] {
            if (loop) loop->PresentationDone();
        });
    });
}

void GameSceneScript::PresentGameOver(bool forfeited) {
    UpdateJokerOffer();
    if (hasGameOver) return;
    if (forfeited) {
        ShowGameOverDialogInternal();
    } else {
        dialogs->ShowRoundOver([this] { ShowGameOverDialogInternal(); });
    }
}

void GameSceneScript::ShowGameOverDialogInternal() {
    if (hasGameOver) return;
    hasGameOver = true;
    dialogs->ShowGameOver(board, [this] { LeaveGame(); });
}

void GameSceneScript::LeaveGame() {
    if (leaveGame) {
        leaveGame();
    } else {
        ReturnToMain();
    }
}

void GameSceneScript::ReturnToMain() {
    Engine::App* app = Engine::App::Current();
    if (!app) return;
    if (app->Scenes().HasScene(MAIN_MENU_SCENE)) {
        app->Scenes().LoadScene(MAIN_MENU_SCENE);
    } else {
        app->Quit();
    }
}

void GameSceneScript::OfferLayoffChoice(const std::vector<GameView::MeldPtr>& melds) {
    // The dialog shows two melds; with more, every candidate is lit on the table and a tap
    // on one chooses it.
    if (melds.size() != 2) return;
    dialogs->ShowLayoffChoice(melds, [this](const GameView::MeldPtr& meld) {
        if (!gameView) return;
        // The table checks the choice again (its mode, its candidates, the board) before
        // anything is sent.
        if (meld) {
            gameView->LayOffOnto(meld->UniqueId());
        } else {
            gameView->LeaveLayoffChoice();
        }
    });
}

// ----- Hints, menu and the joker powerup ----------------------------------------------

void GameSceneScript::HintButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (!loop || !gameView->TouchEnabled() || gameView->Animating()) return;
    loop->RequestHint();
}

void GameSceneScript::PresentDrawHint(const std::shared_ptr<Vantrel::DrawMove>& hint) {
    gameView->DisplayDrawMoveHint(hint);
    HintShown.Invoke(hint);
}

void GameSceneScript::PresentMeldHint(const MovePtr& hint) {
    gameView->DisplayMeldMoveHint(hint);
    HintShown.Invoke(hint);
}

void GameSceneScript::MenuButtonTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    // The back key closes what is on top first and never stacks a second menu.
    if (dialogs->AnyOpen()) {
        dialogs->CloseTopmost();
        return;
    }
    // The board stays saved as it was after its last change when the person leaves.
    dialogs->ShowGameMenu([this] { LeaveGame(); }, [this] { ShowForfeitQuestion(); });
}

void GameSceneScript::ShowForfeitQuestion() {
    if (!loop || !loop->CanForfeit()) return;
    dialogs->ShowForfeitQuestion([this](bool forfeit) {
        // The game may have ended while the question was open: the loop refuses then.
        if (forfeit && loop) loop->Forfeit(PlayerId::One);
    });
}

bool GameSceneScript::JokerPowerupOffered() const {
    return loop && gameView && loop->CanUseJokerPowerup() && gameView->TouchEnabled() && !gameView->Animating() &&
           CurrencyManager::CurrentJokerBalance() > 0;
}

void GameSceneScript::JokerButtonTapped() {
    if (JokerPowerupOffered() && jokerCancelButton) jokerCancelButton->SetActive(true);
}

void GameSceneScript::ConfirmJokerTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (jokerCancelButton) jokerCancelButton->SetActive(false);
    // Checked again: the turn or the balance may have changed since the offer.
    if (!JokerPowerupOffered()) return;
    CurrencyManager::SpendJokers(1);
    loop->UseJokerPowerup();
}

void GameSceneScript::CancelJokerTapped() {
    SoundManager::PlaySound(Sounds::ButtonTap);
    if (jokerCancelButton) jokerCancelButton->SetActive(false);
}

void GameSceneScript::UpdateJokerOffer() {
    const bool offered = JokerPowerupOffered();
    if (!offered && jokerCancelButton && jokerCancelButton->ActiveSelf()) jokerCancelButton->SetActive(false);
    // The first offer on this device is introduced, once nothing else is open over the table.
    if (offered && !dialogs->AnyOpen() && !StorageManager::LocalFlag(JOKER_INTRO_FLAG)) {
        StorageManager::SetLocalFlag(JOKER_INTRO_FLAG, true);
        dialogs->ShowJokerIntro([] {});
    }
    if (offered == jokerOffered) return;
    jokerOffered = offered;
    JokerOfferChanged.Invoke();
}

// ----- Frames ---------------------------------------------------------------------------

void GameSceneScript::Update() {
    if (Engine::Input::BackKeyPressed()) MenuButtonTapped();
}

void GameSceneScript::LateUpdate() {
    if (!loop) return;
    SaveReorderedHand();
    UpdateJokerOffer();
}

std::vector<Platform::Uuid> GameSceneScript::PersonHandOrder() const {
    std::vector<Platform::Uuid> order;
    auto hand = board ? board->HandForPlayer(PlayerId::One) : nullptr;
    if (!hand) return order;
    for (const auto& card : *hand) order.push_back(card->UniqueId());
    return order;
}

void GameSceneScript::SaveReorderedHand() {
    // The board does not save a reorder of the hand; the person's own order is kept
    // with the game all the same, so that a resumed game shows the hand as it was left.
    if (!loop->AwaitingLocalMove() || gameView->Animating()) return;
    std::vector<Platform::Uuid> order = PersonHandOrder();
    if (order == savedHandOrder) return;
    savedHandOrder = std::move(order);
    board->SaveGame();
}

void GameSceneScript::OnDestroy() {
    if (loop) loop->Halt();
    if (gameView && viewSubscriptions.size() == 5) {
        gameView->GameViewMoveCompleted.Remove(viewSubscriptions[0]);
        gameView->GameViewShowHandSummary.Remove(viewSubscriptions[1]);
        gameView->MoveHandler.Remove(viewSubscriptions[2]);
        gameView->ContractDealShown.Remove(viewSubscriptions[3]);
        gameView->LayoffChoiceRequested.Remove(viewSubscriptions[4]);
    }
    viewSubscriptions.clear();
}
