/*
 * Opens the game's dialogs from templates and reports their outcome through callbacks. Each Show
 * method follows one path: Open makes the object and appends it to the list, the method fills the
 * dialog and sets what the back key does to it, and the dialog's completion event leads to Finish
 * and then to the caller's callback. The list is the shared state: its last entry is the topmost
 * dialog, which CloseTopmost and LayoffChoicePoint work on.
 */
#include "shell/game_dialog_set.h"

#include <algorithm>

#include "dialogs/contract_intro_dialog.h"
#include "dialogs/contract_round_notification.h"
#include "dialogs/discard_inspect_alert.h"
#include "dialogs/forfeit_alert_dialog.h"
#include "dialogs/game_over_scene.h"
#include "dialogs/joker_intro_alert.h"
#include "dialogs/layoff_meld_selection.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/round_over_notification.h"
#include "dialogs/score_card_scene.h"
#include "engine/game_object.h"
#include "shell/game_menu_scene.h"
#include "shell/intro_dialog.h"

using Engine::GameObject;

GameDialogSet::GameDialogSet(GameObject* dialogParent, int seats) : parent(dialogParent), playerCount(seats) {}

// Returns null and records nothing when the template yields no object. Callers pass an empty close
// action because it needs the component, which exists only after this call; they set it through
// open.back(), which is the new entry as long as no other dialog has been opened in between.
GameObject* GameDialogSet::Open(const Engine::ObjectTemplate& dialogTemplate, std::function<void()> close) {
    GameObject* root = dialogTemplate.Instantiate(parent);
    if (!root) return nullptr;
    open.push_back({root, std::move(close)});
    return root;
}

// Looks the entry up by its root and not by position, since a dialog can end while another lies
// above it, as the menu does under the forfeit question. The entry goes before the object is
// destroyed, so the list does not keep a pointer to a destroyed root.
void GameDialogSet::Finish(GameObject* root) {
    std::erase_if(open, [root](const OpenDialog& dialog) { return dialog.root == root; });
    GameObject::Destroy(root);
}

// True means that a dialog was open, not that it has gone: a close action may be empty or, as on
// the game-over screen, decide to do nothing yet.
bool GameDialogSet::CloseTopmost() {
    if (open.empty()) return false;
    // The close control may end the dialog at once; the entry is looked up again.
    auto close = open.back().close;
    // Called through the copy, because Finish may erase the entry, and the function stored in it,
    // while the call is still running.
    if (close) close();
    return true;
}

std::vector<std::string> GameDialogSet::OpenNames() const {
    std::vector<std::string> names;
    for (const auto& dialog : open) names.push_back(dialog.root->Name());
    return names;
}

// False means that no dialog was opened and that done will not be called; the caller has to go on
// by itself. The methods that return nothing call done at once instead.
bool GameDialogSet::ShowGameIntro(Done done) {
    GameObject* root = Open(IntroDialog::Template(), nullptr);
    if (!root) return false;
    auto* intro = root->GetComponent<IntroDialog>();
    open.back().close = [intro] { intro->BackKeyPressed(); };
    intro->DialogDone.Add([this, root, done] {
        // The dialog leaves the list before done runs, so done can open the next one as the
        // topmost, and AnyOpen no longer counts this one.
        Finish(root);
        done();
    });
    return true;
}

void GameDialogSet::ShowContractIntro(Done done) {
    GameObject* root = Open(ContractIntroDialog::Template(), nullptr);
    // Without a dialog there is no event to wait for, so done runs now and the game does not
    // stall.
    if (!root) return done();
    auto* intro = root->GetComponent<ContractIntroDialog>();
    open.back().close = [intro] { intro->ContinueTapped(); };
    intro->DialogDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}

void GameDialogSet::ShowContractRound(const BoardPtr& board, Done done) {
    GameObject* root = Open(ContractRoundNotification::Template(), nullptr);
    if (!root) return done();
    auto* notice = root->GetComponent<ContractRoundNotification>();
    notice->LoadContractInfo(*board);
    open.back().close = [notice] { notice->DismissNotificationTapped(); };
    notice->AlertDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}

// Only for looking, so there is no callback: closing it just removes it, and a failure to open it
// is passed over.
void GameDialogSet::ShowDiscardPile(const CardLibrary::CardCollection& pile) {
    GameObject* root = Open(DiscardInspectAlert::Template(), nullptr);
    if (!root) return;
    auto* alert = root->GetComponent<DiscardInspectAlert>();
    alert->LoadCards(pile);
    open.back().close = [alert] { alert->ContinueSelected(); };
    alert->AlertDone.Add([this, root] { Finish(root); });
}

void GameDialogSet::ShowRoundOver(Done done) {
    GameObject* root = Open(RoundOverNotification::Template(), nullptr);
    if (!root) return done();
    auto* notice = root->GetComponent<RoundOverNotification>();
    // A hand's end may be the game's: the game-over screen's result pictures are painted
    // meanwhile (once per app), a picture a frame, so that its first frame does not.
    std::vector<std::function<void()>> paintResults;
    for (GameOverScene::ResultImage image : GameOverScene::kResultImages) {
        // The returned picture is dropped here; the call is made for the painting it sets off.
        paintResults.push_back([image] { GameOverScene::ResultPicture(image); });
    }
    notice->DoWhilePassing(std::move(paintResults));
    open.back().close = [notice] { notice->DoneButtonTapped(); };
    notice->NotificationDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}

void GameDialogSet::ShowScoreCard(const BoardPtr& board, Done done) {
    // The template is chosen by the number of seats, so playerCount must match the board loaded
    // below.
    GameObject* root = Open(ScoreCardScene::Template(playerCount), nullptr);
    if (!root) return done();
    auto* card = root->GetComponent<ScoreCardScene>();
    card->LoadGameProgress(board);
    open.back().close = [card] { card->ContinueTapped(); };
    card->DialogDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}

void GameDialogSet::ShowGameOver(const BoardPtr& board, Done done) {
    GameObject* root = Open(GameOverScene::Template(playerCount), nullptr);
    if (!root) return done();
    auto* screen = root->GetComponent<GameOverScene>();
    screen->LoadGameProgress(board);
    // The back key closes the level-up notice first, and leaves the screen only once
    // its way out shows.
    open.back().close = [screen] {
        if (LevelUpAlert* alert = screen->OpenLevelUpAlert()) {
            alert->ContinueSelected();
        } else if (screen->continueButton && screen->continueButton->ActiveSelf()) {
            screen->ContinueTapped();
        }
    };
    screen->DialogDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}

// Without a menu neither callback runs, as the person has chosen nothing.
void GameDialogSet::ShowGameMenu(Done returnToMain, Done forfeitSelected) {
    GameObject* root = Open(GameMenuScene::Template(), nullptr);
    if (!root) return;
    auto* menu = root->GetComponent<GameMenuScene>();
    // The back key reaches the instructions or statistics open over the menu first.
    open.back().close = [menu] { menu->BackKeyPressed(); };
    menu->DialogDone.Add([this, root] { Finish(root); });
    // The menu only raises this event and does not close itself, so it is removed here before the
    // game is left.
    menu->ReturnToMain.Add([this, root, returnToMain] {
        Finish(root);
        returnToMain();
    });
    // The menu closes by itself after raising the event; what opens now lies above it.
    menu->ForfeitSelected.Add([forfeitSelected] { forfeitSelected(); });
}

void GameDialogSet::ShowForfeitQuestion(std::function<void(bool forfeit)> answered) {
    GameObject* root = Open(ForfeitAlertDialog::Template(), nullptr);
    // A question that cannot be shown counts as a no, so a game is not forfeited without the
    // person's consent.
    if (!root) return answered(false);
    auto* question = root->GetComponent<ForfeitAlertDialog>();
    open.back().close = [question] { question->CancelSelected(); };
    question->ForfeitAccepted.Add([this, root, answered] {
        Finish(root);
        answered(true);
    });
    question->ForfeitCanceled.Add([this, root, answered] {
        Finish(root);
        answered(false);
    });
}

bool GameDialogSet::ShowLayoffChoice(const std::vector<MeldPtr>& melds, std::function<void(const MeldPtr&)> chosen) {
    // False for too few melds or a missing dialog: nothing has opened and chosen will not be
    // called.
    if (melds.size() < LayoffMeldSelection::CHOICE_COUNT) return false;
    GameObject* root = Open(LayoffMeldSelection::Template(), nullptr);
    if (!root) return false;
    auto* selection = root->GetComponent<LayoffMeldSelection>();
    selection->LoadMelds(melds);
    open.back().close = [selection] { selection->CancelSelected(); };
    selection->MeldSelected.Add([this, root, chosen](const MeldPtr& meld) {
        // The meld is the dialog's; the callback gets its own handle on it.
        MeldPtr result = meld;
        Finish(root);
        chosen(result);
    });
    return true;
}

// Gives the world position of the button for a meld, or nothing unless the choice is the topmost
// dialog and at rest. Melds and buttons are paired by index, and the search ends with the shorter
// list: with three melds and two buttons, only the first two melds can be found.
std::optional<Engine::Vector2> GameDialogSet::LayoffChoicePoint(int meldId) const {
    if (open.empty()) return std::nullopt;
    const auto* selection = open.back().root->GetComponent<LayoffMeldSelection>();
    // A button is tapped where it rests: not before the dialog has come in, nor once it leaves.
    if (!selection || !selection->Entered() || selection->Closing()) return std::nullopt;
    const auto& melds = selection->Melds();
    for (std::size_t i = 0; i < melds.size() && i < selection->meldButtons.size(); ++i) {
        if (melds[i] && melds[i]->UniqueId() == meldId && selection->meldButtons[i]) {
            return selection->meldButtons[i]->LocalToWorld().Apply({0, 0});
        }
    }
    return std::nullopt;
}

void GameDialogSet::ShowJokerIntro(Done done) {
    GameObject* root = Open(JokerIntroAlert::Template(), nullptr);
    if (!root) return done();
    auto* alert = root->GetComponent<JokerIntroAlert>();
    open.back().close = [alert] { alert->ContinueButtonTapped(); };
    alert->AlertDone.Add([this, root, done] {
        Finish(root);
        done();
    });
}
