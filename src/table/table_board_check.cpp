/*
 * Walks the board and looks up the card object of each card in the view, returning the first
 * mismatch as a sentence. Hands are compared first, then the deck and the discard pile, then the
 * melds. The lookups run from board to table and so cannot notice a card object too many; the
 * counts compared beside them do that.
 */
#include "table/table_board_check.h"

#include "rules/player.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"
#include "table/meld_view.h"

using CardLibrary::CardState;
using Vantrel::PlayerId;

namespace {

std::string Face(const CardLibrary::PlayingCard& card) { return card.ToShortString(); }

// Whether a card object shows the way it should.
std::string CheckFace(const CardController& controller, bool faceUp, const std::string& where) {
    // Any state other than FaceUp counts as face down.
    const bool up = controller.Card()->CurrentState() == CardState::FaceUp;
    if (up == faceUp) return "";
    return Face(*controller.Card()) + " lies face " + (up ? "up" : "down") + " in " + where;
}

// A pile: the same number of card objects, the same top card, each face as it should be.
std::string CheckPile(CardFanController* fan, const CardLibrary::CardCollection& pile, bool faceUp,
                      const std::string& name) {
    if (!fan) return "the table has no " + name;
    // With equal counts established first, the lookups below need only show that each card of the
    // pile is present.
    if (fan->Count() != static_cast<std::size_t>(pile.Count())) {
        return "the " + name + " shows " + std::to_string(fan->Count()) + " cards, the board has " +
               std::to_string(pile.Count());
    }
    for (const auto& card : pile) {
        CardController* controller = fan->ControllerForCard(card);
        if (!controller) return Face(*card) + " of the " + name + " is not on the table's " + name;
        std::string fault = CheckFace(*controller, faceUp, "the " + name);
        if (!fault.empty()) return fault;
    }
    // An empty pile has no last card to ask for, hence the count test in front; the fan is not
    // empty either, since its count matched above. The cards are compared by id, while the message
    // prints their short strings.
    if (pile.Count() > 0 && fan->LastCard()->Card()->UniqueId() != pile.GetLastCard()->UniqueId()) {
        return "the top of the " + name + " is " + Face(*fan->LastCard()->Card()) + ", the board's is " +
               Face(*pile.GetLastCard());
    }
    return "";
}

}  // namespace

std::string TableBoardCheck::Disagreement(GameView& view, const Vantrel::RummyBoard& board) {
    for (int seat = 0; seat < board.PlayerCount(); ++seat) {
        const auto player = static_cast<PlayerId>(seat);
        const std::string where = "the hand of " + Vantrel::Enums::Name(player);
        CardFanController* fan = view.HandFan(player);
        auto hand = board.HandForPlayer(player);
        if (!fan || !hand) return "the table has no hand for " + Vantrel::Enums::Name(player);
        const auto& players = board.Players();
        // A seat beyond the player list, or one with a null player, is treated as not the
        // person's. The flag decides two things below: whether the cards must lie face up, and
        // whether the melding area is searched as well.
        const bool person = static_cast<std::size_t>(seat) < players.size() && players[seat] &&
                            players[seat]->Type() == Vantrel::PlayerType::User;
        std::size_t inMeldingArea = 0;
        for (const auto& card : *hand) {
            CardController* controller = fan->ControllerForCard(card);
            // Only a card missing from the fan is looked for in the melding area, so it is counted
            // in one place, never in both.
            if (!controller && person && view.meldFan) {
                controller = view.meldFan->ControllerForCard(card);
                if (controller) ++inMeldingArea;
            }
            if (!controller) return Face(*card) + " of " + where + " is not in that hand on the table";
            std::string fault = CheckFace(*controller, person, where);
            if (!fault.empty()) return fault;
        }
        // With 10 cards in hand and 3 of them laid in the melding area, the fan must hold 7, as 7
        // + 3 = 10. Only cards of this hand found in that area were counted, so other cards lying
        // there do not disturb the sum.
        if (fan->Count() + inMeldingArea != static_cast<std::size_t>(hand->Count())) {
            return where + " shows " + std::to_string(fan->Count() + inMeldingArea) + " cards, the board has " +
                   std::to_string(hand->Count());
        }
    }
    if (std::string fault = CheckPile(view.deckFan, *board.Deck(), false, "deck"); !fault.empty()) return fault;
    if (std::string fault = CheckPile(view.discardFan, *board.DiscardPile(), true, "discard pile"); !fault.empty()) {
        return fault;
    }
    std::size_t meldViews = 0;
    for (const auto& meld : board.Melds()) {
        MeldTableView* table = view.MeldTableFor(meld->Player());
        MeldView* meldView = table ? table->ViewForMeld(meld->UniqueId()) : nullptr;
        const std::string where = "the meld " + std::to_string(meld->UniqueId()) + " of " +
                                  Vantrel::Enums::Name(meld->Player());
        // Covers a missing meld table, a missing view and a view without a fan in one message, and
        // lets the lines below use `cardFan` without asking again.
        if (!meldView || !meldView->cardFan) return where + " is not on its meld table";
        if (meldView->cardFan->Count() != static_cast<std::size_t>(meld->Count())) {
            return where + " shows " + std::to_string(meldView->cardFan->Count()) + " cards, the board has " +
                   std::to_string(meld->Count());
        }
        for (const auto& card : *meld) {
            CardController* controller = meldView->ControllerForCard(card);
            if (!controller) return Face(*card) + " of " + where + " is not in that meld on the table";
            std::string fault = CheckFace(*controller, true, where);
            if (!fault.empty()) return fault;
        }
    }
    // Each meld of the board has been found by now, so this total exposes views left over: 4 views
    // against 3 melds is a disagreement. Null tables add nothing.
    for (MeldTableView* table : view.meldTables) meldViews += table ? table->MeldViews().size() : 0;
    if (meldViews != board.Melds().size()) {
        return "the table shows " + std::to_string(meldViews) + " melds, the board has " +
               std::to_string(board.Melds().size());
    }
    return "";
}
