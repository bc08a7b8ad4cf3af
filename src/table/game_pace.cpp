/*
 * Maps a game speed to its waits; Fast and any unlisted value share the middle set.
 */
#include "table/game_pace.h"

GamePace GamePace::ForSpeed(Vantrel::GameSpeed speed) {
    switch (speed) {
        case Vantrel::GameSpeed::Normal: return {0.8f, 0.08f, 1.0f, 1.0f};
        case Vantrel::GameSpeed::Zippy: return {0.3f, 0.03f, 0.5f, 0.4f};
        case Vantrel::GameSpeed::Fast: break;
    }
    return {0.5f, 0.05f, 0.7f, 0.6f};
}
