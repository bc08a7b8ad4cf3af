/*
 * Holds the pages of the instructions as constant strings and hands them out by tab. The numbers
 * in them are written by hand and not read from the rules, so a change to the rules or the scoring
 * has to be repeated here. Adjacent literals join without a separator, which is why a piece that
 * continues a sentence ends in a space; a double line break starts a new paragraph.
 */
#include "shell/instructions_text.h"

namespace {

// The limit of 250 points appears here and again in kScoring, so both must change together. The
// two leading spaces set the contract's four hands apart as a list, since the label shows plain
// text.
const std::string kOverview =
    "Rummy is played against one or two computer opponents with one deck of 52 cards and two jokers.\n\n"
    "Standard: you and one opponent, 10 cards each. Three players: you and two opponents, 7 cards each. "
    "In both, every hand adds the points of the cards you laid on the table and takes away the points "
    "left in your hand. The game ends after the hand that takes a total to 250 points or more: the highest "
    "total wins.\n\n"
    "Contract: you and one opponent, 10 cards each, over exactly four hands. Each hand has a contract, "
    "the melds you must lay before you may lay off on your opponent's melds:\n"
    "  Hand 1: one set of 3 or more cards and one run of 4 or more cards.\n"
    "  Hand 2: three sets of 3 or more cards.\n"
    "  Hand 3: two runs of 4 or more cards.\n"
    "  Hand 4: two sets of 3 or more cards and one run of 4 or more cards.\n"
    "In the Contract mode only the cards left in your hand count, against you: after the fourth hand the "
    "lowest total wins.\n\n"
    "Your first game is a tutorial game with a head start and a friendly deal. The computer plays at the "
    "difficulty you chose: Easy, Medium, Hard or Expert.";

// The numbered steps follow the order of a turn. The examples write a card as rank and suit
// letter, so 7H is the seven of hearts.
const std::string kGamePlay =
    "The dealer changes with every hand. After the deal one card is turned face up: it starts the discard "
    "pile. Then each player in turn:\n\n"
    "1. Draws one card: the top card of the deck, or the top card of the discard pile.\n"
    "2. May lay melds from the hand onto the table. A set is 3 or 4 cards of one rank (7H 7S 7C). A run is "
    "3 or more cards in a row of one suit (4S 5S 6S); an ace is low (A 2 3) or high (Q K A), but a run "
    "never goes round the corner (K A 2 is no run).\n"
    "3. May lay off: add single cards or a few cards to any meld on the table that they fit.\n"
    "4. May swap a joker: when a joker on the table stands for a card you hold, put your card in its place "
    "and take the joker into your hand.\n"
    "5. Ends the turn by discarding one card onto the discard pile. A card taken from the discard pile "
    "cannot be thrown back in the same turn, unless it is your last card.\n\n"
    "Jokers are wild: a joker stands for any card a meld needs, and you choose its value when a meld leaves "
    "the choice open.\n\n"
    "The joker powerup: while you hold a joker in your balance, you may add an extra joker to your hand "
    "once per hand, during your own turn, as long as your hand holds at most one joker.\n\n"
    "The hand ends when a player has no cards left, by laying them all or by the last discard. Once the "
    "deck is empty, play goes on with the discard pile only while every turn lays a meld or lays off: a "
    "discard in a turn without either ends the hand.\n\n"
    "In the Contract mode, until your melds on the table make the hand's contract you may lay off only on "
    "your own melds, and you cannot discard while they lie there: lay the rest of the contract, or take "
    "all of them back into your hand with Undo melds.";

// By these rules, laying 7H 7S 7C and being left with a king and a four scores 21 - 14 = 7 in the
// Standard mode, while in Contract the same hand adds only the 14 to the total, where low is good.
const std::string kScoring =
    "Card values: an ace or a joker is worth 15 points, a 10, jack, queen or king 10 points, every other "
    "card its number.\n\n"
    "Standard and Three players: at the end of each hand every player scores the value of the cards they "
    "laid on the table (meld points; a joker on the table always counts 15, and a card you laid off on any "
    "meld counts for you) minus the value of the cards still in their hand (deadwood; a joker in the hand "
    "counts 15). The score of a hand can be negative. The game ends after the hand that takes a total to "
    "250 or more, and the highest total wins.\n\n"
    "Contract: only the deadwood counts, and it is added to your total. After the fourth hand the player "
    "with the lowest total wins.\n\n"
    "A forfeited game counts as a loss and earns no experience. A finished game earns experience: more for "
    "a win than for a loss, and more at a higher difficulty. Experience raises your level, and each new "
    "level brings coins, which buy new themes.";

// The libraries and the font are named by hand, so replacing one of them means editing this text
// too.
const std::string kCredits =
    "Rummy: written in C++ on SDL2, SDL2_ttf, SDL2_image and SDL2_mixer, with SQLite, nlohmann json, "
    "liblzf and libuuid.\n\n"
    "Text in DejaVu Sans. Every picture and sound of the game is drawn or synthesised by the game's own "
    "code.";

// Page returns a reference, so the empty answer also has to be an object that outlives the call.
const std::string kNone;

}  // namespace

// The reference points at a constant of this file and stays valid while the program runs, so
// callers need no copy. The strings are built during static initialisation, so Page should not be
// called from the initialiser of a global in another file.
const std::string& InstructionsText::Page(InstructionsType type) {
    switch (type) {
        case InstructionsType::Overview: return kOverview;
        case InstructionsType::GamePlay: return kGamePlay;
        case InstructionsType::Scoring: return kScoring;
        case InstructionsType::Credits: return kCredits;
        // These two types have no page and share the empty text. With every type listed and no
        // default, a compiler can warn when a new one is added without a case.
        case InstructionsType::GameTypes:
        case InstructionsType::Online: break;
    }
    // Reached by the two types without a page, and by a value outside the enum.
    return kNone;
}
