#pragma once
// ContractRoundNotification: in the Contract mode, tells the meld requirement of the
// round that has just been dealt: a row for the sets and a row for the runs, each shown
// only when the round asks for it. It closes with its Pop when tapped or 6 seconds after
// its entry, then deactivates its object and raises AlertDone, once.
#include <array>
#include <string>

#include "platform/subscription.h"
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
namespace Vantrel {
class RummyBoard;
}

class ContractRoundNotification : public Dialog {
public:
    static constexpr int ROUND_COUNT = 4;
    /// Seconds the notice stays after its entry.
    static constexpr double DISPLAY_SECONDS = 6;
    /// The requirements of each round (index round - 1); an empty text: none of that kind.
    static const std::array<const char*, ROUND_COUNT> RANK_DESCRIPTIONS;
    static const std::array<const char*, ROUND_COUNT> SERIES_DESCRIPTIONS;

    // Template values.
    Engine::GameObject* rankTransform = nullptr;
    Engine::TextLabel* rankLabel = nullptr;
    Engine::GameObject* seriesTransform = nullptr;
    Engine::TextLabel* seriesLabel = nullptr;
    /// "Hand N of 4"; may be absent.
    Engine::TextLabel* roundLabel = nullptr;

    Engine::Event AlertDone;

    ContractRoundNotification();

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    /// Fills the rows for the board's current round (1 to 4; others are clamped).
    void LoadContractInfo(const Vantrel::RummyBoard& board);
    /// Its close control (which taps every time): starts the exit unless it has begun.
    void DismissNotificationTapped();
    bool IsDismissed() const { return Closing(); }

    const std::array<std::string, ROUND_COUNT>& RankDescriptions() const { return rankDescriptions; }
    const std::array<std::string, ROUND_COUNT>& SeriesDescriptions() const { return seriesDescriptions; }

    /// Waits for the end of its entry, from which the display time runs.
    void Start() override;

private:
    void OnDismissed() override;
    Platform::Sequence CloseLater();

    std::array<std::string, ROUND_COUNT> rankDescriptions;
    std::array<std::string, ROUND_COUNT> seriesDescriptions;
    Platform::Subscription entered;
};
