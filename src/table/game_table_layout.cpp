#include "table/game_table_layout.h"

namespace GameTableLayout {

const TableLayout& ForPlayers(int playerCount) {
    static const TableLayout two{{
                                     {{0, -400, 1400, 250}, 1.0f, 100, {-20, -110, 1000, 260}, {-800, -430, 260, 160}, {0, -250}},
                                     {{0, 440, 900, 160}, 0.6f, 42, {-20, 200, 1000, 260}, {-620, 440, 260, 140}, {0, 330}},
                                 },
                                 {860, 490, 150, 60}};
    static const TableLayout three{{
                                       {{0, -400, 1400, 250}, 1.0f, 100, {-20, -110, 1000, 260}, {-800, -430, 260, 160}, {0, -250}},
                                       {{-420, 440, 560, 160}, 0.55f, 34, {-272, 200, 490, 260}, {-820, 440, 240, 140}, {-420, 330}},
                                       {{420, 440, 560, 160}, 0.55f, 34, {232, 200, 490, 260}, {820, 440, 240, 140}, {420, 330}},
                                   },
                                   {0, 505, 150, 50}};
    return playerCount >= 3 ? three : two;
}

}  // namespace GameTableLayout
