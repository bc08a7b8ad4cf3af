/*
 * Collects the names by seat, then numbers the ones that occur more than once.
 */
#include "table/seat_names.h"

#include <algorithm>

#include "rules/player.h"
#include "rules/rummy_board.h"

std::vector<std::string> SeatNames::Of(const Vantrel::RummyBoard& board) {
    const auto& players = board.Players();
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player ? player->Name() : std::string());
    // Counting runs on the untouched `names`; numbering those in place would leave the last sharer
    // looking unique.
    std::vector<std::string> shown = names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool shared = std::count(names.begin(), names.end(), names[i]) > 1;
        if (shared && !names[i].empty()) shown[i] += " " + std::to_string(i + 1);
    }
    return shown;
}
