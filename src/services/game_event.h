#pragma once
// An app event for one statistic of a finished game (mode, difficulty, statistic type
// and a value), waiting in the game-event queue.
#include <string>

#include "rules/rummy_enums.h"
#include "services/app_event.h"

class GameEvent : public AppEvent {
public:
    static constexpr const char* TYPE = "Game";

    /// Type "Game", value 1, the other entries absent (reading a stored queue).
    GameEvent();
    GameEvent(Vantrel::GameMode gameMode, Vantrel::Difficulty difficulty, Vantrel::StatisticType statisticType,
              int value = 1);

    Vantrel::GameMode GameMode() const;
    Vantrel::Difficulty Difficulty() const;
    Vantrel::StatisticType StatisticType() const;
    int Value() const;

    /// "type", "key" (CreateKey of the names) and "value".
    Json ToDictionary() const override;
    const char* ClassName() const override { return "GameEvent"; }

    /// "{mode}-{difficulty}-{statistic}" with the member names (Standard-Easy-Victory).
    static std::string CreateKey(Vantrel::GameMode gameMode, Vantrel::Difficulty difficulty,
                                 Vantrel::StatisticType statisticType);
};
