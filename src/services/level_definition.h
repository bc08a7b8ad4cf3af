#pragma once
// One row of the level table: a level, the experience at which it starts and the coins
// paid for reaching it.

struct LevelDefinition {
    int level = 0;
    int xpThreshold = 0;
    int coins = 0;
};
