/*
 * Polls the driver in every late update and passes the state of the game on to the panels, the
 * hint button and the joker button. Nothing is announced by events, so a change on the board shows
 * at the next update.
 */
#include "shell/game_scene_controls.h"

#include <string>

#include "dialogs/player_info.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "game/turn_loop.h"
#include "rules/rummy_board.h"
#include "table/game_scene_script.h"
#include "table/game_view.h"
#include "table/seat_names.h"

using Vantrel::GameStage;

void GameSceneControls::LateUpdate() {
    if (!driver || !driver->Board() || !driver->View()) return;
    const auto& board = driver->Board();
    // A different board address means a new game, so the names are written once per board. The
    // stored pointer is only compared, never followed.
    if (loadedBoard != board.get()) {
        loadedBoard = board.get();
        // The players' names, two computer opponents told apart as the status line and the
        // score card tell them.
        const std::vector<std::string> names = SeatNames::Of(*board);
        for (std::size_t seat = 0; seat < panels.size() && seat < names.size(); ++seat) {
            if (panels[seat]) panels[seat]->ShowName(names[seat]);
        }
    }
    // Outside the Draw and Meld stages no panel is lit and the hint is off.
    const bool turn = board->Stage() == GameStage::Draw || board->Stage() == GameStage::Meld;
    for (std::size_t seat = 0; seat < panels.size(); ++seat) {
        if (panels[seat]) panels[seat]->SetCurrent(turn && static_cast<int>(board->CurrentPlayer()) == static_cast<int>(seat));
    }
    if (hintButton) {
        hintButton->SetInteractable(turn && driver->Loop() && driver->Loop()->AwaitingLocalMove() &&
                                    driver->View()->TouchEnabled() && !driver->View()->Animating());
    }
    if (jokerButton) {
        const bool offered = driver->JokerPowerupOffered();
        // SetActive is called only when the state really changes, not at every update.
        if (jokerButton->ActiveSelf() != offered) jokerButton->SetActive(offered);
    }
}
