#pragma once
// Where every box of the dialogs, end screens and player panels sits, in reference
// pixels of the 1920 x 1080 screen (origin at the centre, y up; a child's box is
// relative to its dialog's centre). The builders place their objects by these values,
// and the screenshot checks look for their drawing in the same places.
#include <array>

#include "engine/math_types.h"

namespace DialogLayout {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

using Engine::Box;

// ----- Colours -------------------------------------------------------------------------
namespace Colors {
/// The dialogs' panels: deep green felt with a gold frame, light text.
inline const Engine::Color kPanel{0.07f, 0.24f, 0.16f, 0.97f};
inline const Engine::Color kFrame{0.86f, 0.7f, 0.32f, 1};
inline const Engine::Color kText{0.97f, 0.95f, 0.88f, 1};
inline const Engine::Color kMutedText{0.78f, 0.83f, 0.76f, 1};
inline const Engine::Color kGold{0.98f, 0.8f, 0.3f, 1};
/// The score card's paper, its ink, the stripe of every other row and the header band.
inline const Engine::Color kPaper{0.97f, 0.94f, 0.85f, 1};
inline const Engine::Color kInk{0.16f, 0.14f, 0.1f, 1};
inline const Engine::Color kStripe{0.91f, 0.87f, 0.75f, 1};
inline const Engine::Color kHeaderBand{0.12f, 0.36f, 0.24f, 1};
inline const Engine::Color kTotalBand{0.86f, 0.7f, 0.32f, 1};
/// Buttons: gold with dark captions; the secondary kind is muted.
inline const Engine::Color kButton{0.93f, 0.68f, 0.2f, 1};
inline const Engine::Color kButtonText{0.15f, 0.09f, 0.02f, 1};
/// The level bar's track and fill.
inline const Engine::Color kBarTrack{0.04f, 0.12f, 0.08f, 1};
inline const Engine::Color kBarFill{0.35f, 0.8f, 0.4f, 1};
/// The result cups.
inline const Engine::Color kWonCup{0.98f, 0.78f, 0.22f, 1};
inline const Engine::Color kLostCup{0.62f, 0.66f, 0.7f, 1};
/// The notices' banners.
inline const Engine::Color kNotice{0.55f, 0.12f, 0.14f, 0.97f};
inline const Engine::Color kContract{0.1f, 0.2f, 0.4f, 0.97f};
/// The frame lit around the current player's panel.
inline const Engine::Color kCurrentFrame{1.0f, 0.86f, 0.35f, 1};
}  // namespace Colors

// ----- Fonts ---------------------------------------------------------------------------
constexpr const char* kFont = "Fonts/DejaVuSans";
constexpr const char* kBoldFont = "Fonts/DejaVuSans-Bold";
constexpr int kTitleSize = 52;
constexpr int kTextSize = 34;
constexpr int kSmallSize = 28;
constexpr int kButtonTextSize = 36;

inline const Engine::Vector2 kButtonSize{320, 96};

// ----- Score card (ScoreCardScene) -----------------------------------------------------
namespace ScoreCard {
constexpr Box kPanel{0, 0, 1080, 900};
constexpr Box kTitle{0, 380, 900, 70};
/// The paper sheet of the table; its parts are placed relative to the sheet's centre,
/// from the top down: the header band, the rows, the total band.
constexpr Box kSheet{0, 50, 900, 570};
constexpr int kRows = 6;
constexpr float kHeaderHeight = 76;
constexpr float kHeaderY = kSheet.height / 2 - 12 - kHeaderHeight / 2;
constexpr float kRowHeight = 62;
constexpr float kFirstRowY = kHeaderY - kHeaderHeight / 2 - 8 - kRowHeight / 2;
constexpr float kTotalHeight = 74;
constexpr float kTotalY = kFirstRowY - (kRows - 0.5f) * kRowHeight - 12 - kTotalHeight / 2;
/// The hand column and the player columns' centres, by player count (2 or 3).
constexpr float kHandColumnX = -340;
constexpr float kHandColumnWidth = 160;
constexpr std::array<float, 2> kTwoPlayerColumns{-40, 260};
constexpr std::array<float, 3> kThreePlayerColumns{-110, 100, 310};
constexpr float kPlayerColumnWidth = 210;
constexpr Box kGoal{0, -275, 900, 44};
constexpr Box kContinue{0, -370, 320, 96};
}  // namespace ScoreCard

// ----- Game-over screen (GameOverScene): the score sheet on the left, the result on the
// right.
namespace GameOver {
constexpr Box kPanel{0, 0, 1720, 940};
constexpr Box kTitle{0, 400, 1200, 70};
/// Where the score sheet's centre sits in the panel.
constexpr float kSheetX = -380;
constexpr float kSheetY = 30;
constexpr Box kGoal{kSheetX, -320, 900, 44};
/// The result side.
constexpr Box kWinner{470, 150, 640, 420};
constexpr Box kCup{0, 60, 260, 260};           // in the winner box
constexpr Box kResult{0, -130, 620, 80};       // in the winner box
constexpr Box kGameOverBox{470, -230, 640, 300};
constexpr Box kHeader{0, 80, 560, 120};        // in the game-over box
constexpr Box kExperience{0, -30, 560, 56};     // in the game-over box
constexpr Box kContinue{0, -120, 320, 96};     // in the game-over box
}  // namespace GameOver

// ----- The person's header (PlayerInfoNode) --------------------------------------------
namespace Header {
constexpr Box kFrame{0, 0, 560, 120};
/// The row of balances that a header with balances adds below.
constexpr float kBalanceRowHeight = 56;
constexpr Box kName{-60, 28, 380, 44};
constexpr Box kLevel{190, 28, 160, 40};
constexpr Box kBarTrack{0, -22, 520, 26};
constexpr Box kCoins{-130, -80, 240, 40};
constexpr Box kChips{130, -80, 240, 40};
}  // namespace Header

// ----- Player panels (PlayerInfo) ------------------------------------------------------
namespace Panel {
constexpr Box kFrame{0, 0, 380, 180};
constexpr Box kName{0, 58, 340, 40};
constexpr Box kScore{-40, 12, 180, 56};
constexpr Box kGoal{90, 8, 130, 40};
constexpr Box kMeldCaption{-95, -32, 170, 28};
constexpr Box kMeld{-95, -60, 170, 32};
constexpr Box kDeadwoodCaption{95, -32, 170, 28};
constexpr Box kDeadwood{95, -60, 170, 32};
/// Without a meld row (Contract), the deadwood takes the middle.
constexpr Box kDeadwoodCaptionAlone{0, -32, 300, 28};
constexpr Box kDeadwoodAlone{0, -60, 300, 32};
}  // namespace Panel

// ----- Choice dialogs (RankMeldSelection, LayoffMeldSelection, SuitMeldSelection) ------
namespace Choice {
constexpr Box kPanel{0, 0, 1500, 640};
constexpr Box kTitle{0, 255, 1300, 64};
/// Two choices lie left and right; a third one sits between them, marked.
constexpr std::array<float, 3> kRankAnchorsX{-470, 470, 0};
constexpr float kAnchorY = 30;
inline const Engine::Vector2 kAnchorSize{420, 260};
constexpr float kButtonY = -215;
constexpr Box kMiddle{0, 10, 440, 420};
constexpr float kRankCardScale = 0.85f;
/// The layoff choice shows whole melds: two wide fans.
constexpr std::array<float, 2> kLayoffAnchorsX{-360, 360};
inline const Engine::Vector2 kLayoffAnchorSize{660, 260};
constexpr float kLayoffCardScale = 0.75f;
constexpr float kLayoffCardSpacing = 56;
/// The suit choice.
constexpr Box kSuitPanel{0, 0, 1000, 600};
constexpr Box kSuitTitle{0, 225, 900, 64};
constexpr std::array<float, 2> kSuitX{-220, 220};
constexpr float kSuitY = -10;
constexpr float kSuitTile = 260;
constexpr Box kSuitHint{0, -220, 900, 44};
}  // namespace Choice

// ----- Notices ------------------------------------------------------------------------
namespace Notice {
/// The round-over banner passes from the left to the right.
constexpr Box kRoundOver{0, 60, 960, 220};
constexpr Box kRoundOverTitle{0, 30, 900, 80};
constexpr Box kRoundOverHint{0, -55, 900, 40};
constexpr float kRoundOverTravel = 1500;
constexpr float kRoundOverSeconds = 0.6f;
constexpr float kRoundOverFadeSeconds = 0.4f;
/// Seconds it rests before it leaves by itself (a tap sends it on earlier).
constexpr float kRoundOverRestSeconds = 2.5f;

constexpr Box kContract{0, 40, 1000, 480};
constexpr Box kContractTitle{0, 170, 900, 70};
constexpr Box kContractSubtitle{0, 105, 900, 40};
constexpr Box kRankRow{0, 30, 860, 70};
constexpr Box kSeriesRow{0, -55, 860, 70};
constexpr Box kContractHint{0, -175, 900, 36};

constexpr Box kLevelUp{0, 0, 820, 640};
constexpr Box kLevelUpTitle{0, 245, 700, 70};
constexpr Box kLevelBadge{0, 70, 220, 220};
constexpr Box kLevelUpText{0, -85, 700, 44};
constexpr Box kLevelCoins{0, -145, 400, 50};
constexpr Box kLevelUpContinue{0, -245, 320, 96};

constexpr Box kJokerIntro{0, 0, 1100, 620};
constexpr Box kJokerTitle{0, 240, 900, 70};
constexpr Box kJokerText{120, 20, 700, 300};
constexpr Box kJokerCard{-330, 30, 180, 252};
constexpr Box kJokerContinue{0, -235, 320, 96};

constexpr Box kDiscardInspect{0, 0, 1760, 560};
constexpr Box kDiscardTitle{0, 220, 1000, 64};
constexpr Box kDiscardBox{0, 10, 1640, 280};
constexpr float kDiscardCardScale = 0.9f;
constexpr float kDiscardCardSpacing = 70;
constexpr Box kDiscardContinue{0, -210, 320, 96};
}  // namespace Notice

// ----- The contract introduction (ContractIntroDialog) ---------------------------------
namespace ContractIntro {
constexpr Box kPanel{0, 0, 1400, 900};
constexpr Box kTitle{0, 385, 1200, 70};
constexpr Box kLead{0, 310, 1240, 44};
constexpr float kFirstRowY = 210;
constexpr float kRowStep = 112;
constexpr Box kRowBand{0, 0, 1240, 96};   // each row, at its y
constexpr Box kRowHand{-510, 0, 200, 44};  // in the row
constexpr Box kRowRank{-40, 20, 700, 40};  // in the row
constexpr Box kRowSeries{-40, -22, 700, 40};
constexpr Box kRules{0, -258, 1240, 110};
constexpr Box kContinue{0, -390, 320, 96};
}  // namespace ContractIntro

// ----- The joker powerup button (JokerButton) ------------------------------------------
namespace JokerPowerup {
constexpr Box kButton{0, 0, 150, 150};
constexpr Box kCard{0, 6, 92, 128};
constexpr Box kBadge{52, 52, 60, 60};
}  // namespace JokerPowerup

}  // namespace DialogLayout
