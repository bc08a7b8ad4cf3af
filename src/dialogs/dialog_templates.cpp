/*
 * Builds the dialogs, notices, score screens and player panels as object trees in code. The
 * template methods return a stored builder that makes its tree under the parent it is given; the
 * others build at once and return the component. A builder shares ownership of the picture painter
 * instead of holding on to its DialogTemplates, so it can outlive it. Inside, a frame or banner
 * comes first, then the dialog's component on the root, then the labels, buttons and anchors that
 * are stored in that component's fields. Button handlers hold the component as a plain pointer,
 * which works because both live in the same tree.
 */
#include "dialogs/dialog_templates.h"

#include <string>
#include <vector>

#include "cards/playing_card.h"
#include "dialogs/contract_intro_dialog.h"
#include "dialogs/contract_round_notification.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/discard_inspect_alert.h"
#include "dialogs/game_over_scene.h"
#include "dialogs/joker_button.h"
#include "dialogs/joker_intro_alert.h"
#include "dialogs/layoff_meld_selection.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/player_info.h"
#include "dialogs/player_info_node.h"
#include "dialogs/rank_meld_selection.h"
#include "dialogs/round_over_notification.h"
#include "dialogs/score_card_scene.h"
#include "dialogs/suit_meld_selection.h"
#include "effects/bump.h"
#include "effects/pop.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"

using Engine::GameObject;
using Engine::ObjectTemplate;
using namespace DialogLayout;
using DialogWidgets::MakeBox;
using DialogWidgets::MakeButton;
using DialogWidgets::MakeLabel;
using DialogWidgets::MakePanel;

namespace {

// A Box is centre x, centre y, width and height, measured from the parent's centre, so this one
// covers the screen around its middle.
constexpr Box kScreen{0, 0, kReferenceWidth, kReferenceHeight};

/// A dialog's root over the whole screen (it takes every touch, so nothing beneath
/// is reached while it shows) with its opacity group and its Pop, and the panel that
/// the Pop moves. The dialog's component is added by the caller, after the Pop.
struct DialogFrame {
    GameObject* root;
    GameObject* panel;
};

// Builds the part shared by the full-screen dialogs. The callers here choose at most another fill,
// so their panels use the default scroll directions.
DialogFrame MakeDialogFrame(const std::string& name, GameObject* parent, Box panelBox, DialogPictures& pictures,
                            Engine::Color fill = Colors::kPanel, Pop::ScrollDirections in = Pop::ScrollDirections::Down,
                            Pop::ScrollDirections out = Pop::ScrollDirections::Up) {
    GameObject* root = MakeBox(name, parent, kScreen);
    root->AddComponent<Engine::HitArea>();
    // Opacity 0 at the start keeps the half-built dialog invisible; the caller goes on adding
    // children after this function returns.
    root->AddComponent<Engine::CanvasGroup>(0.f);
    GameObject* panel = MakePanel("Panel", root, panelBox, pictures, fill);
    auto* pop = root->AddComponent<Pop>();
    // Pop is given the panel and not the root, so the root's touch area keeps covering the whole
    // screen while the panel travels.
    pop->bumpTransform = panel;
    pop->scrollInDirection = in;
    pop->scrollOutDirection = out;
    return {root, panel};
}

// The label is returned for dialogs whose title changes later: the contract notice keeps it as its
// round label, the others ignore it.
Engine::TextLabel* MakeTitle(GameObject* panel, const std::string& text, Box box) {
    return MakeLabel("Title", panel, text, kTitleSize, box, Colors::kGold, kBoldFont);
}

/// An anchor with a card fan that lays its cards out around its centre.
GameObject* MakeFanAnchor(const std::string& name, GameObject* parent, Box box, float cardScale, float spacing) {
    // The anchor is returned, not the fan, because the choice dialogs store the objects
    // themselves. A caller that needs the fan gets it back with GetComponent, as the discard alert
    // does. The fan's settings are complete before a caller can put cards into it.
    GameObject* anchor = MakeBox(name, parent, box);
    auto* fan = anchor->AddComponent<CardFanController>();
    fan->alignment = CardAlignment::Center;
    fan->cardScale = cardScale;
    fan->spacing = spacing;
    fan->compactToFit = true;
    return anchor;
}

// ----- The score sheet shared by the score card and the game-over screen --------------

/// The sheet of hands and totals, centred at `centre` in `panel`, filling the label
/// lists of `scene`.
void MakeScoreSheet(GameObject* panel, Engine::Vector2 centre, int playerCount, ScoreCardScene& scene,
                    DialogPictures& pictures) {
    using namespace DialogLayout::ScoreCard;
    // The vertical shift replaces the sheet's own centre instead of adding to it: with
    // kSheet.centerY at -20 and centre.y at 10 the shift is 30, and the sheet lands at 10.
    GameObject* sheet = MakePanel("Sheet", panel, kSheet.MovedBy({centre.x, centre.y - kSheet.centerY}), pictures,
                                  Colors::kPaper, Colors::kStripe);
    // Any count below 3 gives the two-player columns. The third points list, greenLabels, then
    // receives nothing from here, so code that fills the sheet must not index into it in a
    // two-player game.
    const bool three = playerCount >= 3;
    const std::vector<float> columns = three ? std::vector<float>(kThreePlayerColumns.begin(), kThreePlayerColumns.end())
                                             : std::vector<float>(kTwoPlayerColumns.begin(), kTwoPlayerColumns.end());
    // Header, stripes and total band are 24 narrower than the sheet, which leaves 12 free at each
    // side.
    const float bandWidth = kSheet.width - 24;
    MakePanel("Header", sheet, {0, kHeaderY, bandWidth, kHeaderHeight}, pictures, Colors::kHeaderBand,
              Engine::Color::Clear(), 14);
    MakeLabel("Hand", sheet, "Hand", kTextSize, {kHandColumnX, kHeaderY, kHandColumnWidth, kHeaderHeight},
              Colors::kText, kBoldFont);
    // Names, points and totals are made in the same column order, so index c in nameLabels and
    // totalLabels is the player whose points are in the c-th points list.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Three names share the width: a smaller type keeps them apart.
        scene.nameLabels.push_back(MakeLabel("Name " + std::to_string(c + 1), sheet, "", three ? kSmallSize : kTextSize,
                                             {columns[c], kHeaderY, kPlayerColumnWidth, kHeaderHeight}, Colors::kText,
                                             kBoldFont));
    }
    for (int row = 0; row < kRows; ++row) {
        // y grows upwards, so later hands subtract more: row 0 sits at kFirstRowY and row 3 three
        // row heights below it.
        const float y = kFirstRowY - row * kRowHeight;
        // Rows count from 0, so the striped ones are the second, the fourth and so on. The stripe
        // is made before the row's labels, which belong on top of it.
        if (row % 2 == 1) {
            MakePanel("Stripe", sheet, {0, y, bandWidth, kRowHeight}, pictures, Colors::kStripe, Engine::Color::Clear(), 8);
        }
        const std::string suffix = " " + std::to_string(row + 1);
        scene.roundLabels.push_back(MakeLabel("Round" + suffix, sheet, "", kTextSize,
                                              {kHandColumnX, y, kHandColumnWidth, kRowHeight}, Colors::kInk));
        // One list per column, in column order. The array has three entries, so the column tables
        // must not grow past three without another list here.
        std::vector<Engine::TextLabel*>* lists[3] = {&scene.playerLabels, &scene.opponentLabels, &scene.greenLabels};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Labels are appended row by row, so index r in each list is hand r + 1. The object
            // names follow the same count: "Points 2.1" is the second hand in the first column.
            lists[c]->push_back(MakeLabel("Points" + suffix + "." + std::to_string(c + 1), sheet, "", kTextSize,
                                          {columns[c], y, kPlayerColumnWidth, kRowHeight}, Colors::kInk));
        }
    }
    MakePanel("Total band", sheet, {0, kTotalY, bandWidth, kTotalHeight}, pictures, Colors::kTotalBand,
              Engine::Color::Clear(), 14);
    MakeLabel("Total", sheet, "Total", kTextSize, {kHandColumnX, kTotalY, kHandColumnWidth, kTotalHeight},
              Colors::kInk, kBoldFont);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Totals start at "0", while names, hands and points start empty until the scene fills
        // them.
        scene.totalLabels.push_back(MakeLabel("Total " + std::to_string(c + 1), sheet, "0", kTextSize + 4,
                                              {columns[c], kTotalY, kPlayerColumnWidth, kTotalHeight}, Colors::kInk,
                                              kBoldFont));
    }
}

// ----- The person's header -------------------------------------------------------------

PlayerInfoNode* BuildHeader(GameObject* parent, Box box, bool balances, DialogPictures& pictures) {
    using namespace DialogLayout::Header;
    // With balances the frame grows around its centre, so its top edge rises by half the extra
    // height and the rows must rise with it. With a height of 120 and an extra of 50 the top goes
    // from 60 to 85; a row at 40 moves to 65 and is still 20 below the top.
    const float extra = balances ? kBalanceRowHeight : 0;
    // The frame becomes higher than the box that was passed in, by half a balance row above and
    // half below, so a caller that asks for balances must leave that room.
    GameObject* frame = MakePanel("Player header", parent, {box.centerX, box.centerY, box.width, box.height + extra},
                                  pictures, Colors::kPanel);
    // The rows keep their places from the top; the balances add a row below.
    const float shift = extra / 2;
    auto* node = frame->AddComponent<PlayerInfoNode>();
    node->nameLabel = MakeLabel("Name", frame, "", kTextSize, kName.MovedBy({0, shift}), Colors::kText, kBoldFont);
    node->nameLabel->SetAlignment(Engine::TextAlignment::Left);
    node->levelLabel = MakeLabel("Level", frame, "", kSmallSize, kLevel.MovedBy({0, shift}), Colors::kGold, kBoldFont);
    GameObject* track = MakePanel("Bar", frame, kBarTrack.MovedBy({0, shift}), pictures, Colors::kBarTrack,
                                  Engine::Color::Clear(), kBarTrack.height / 2);
    // The fill is a child of the track and is placed at the track's left edge. Together with the
    // pivot set below, that makes the position the bar's left end, not its middle.
    GameObject* fill = MakeBox("Fill", track, {-kBarTrack.width / 2, 0, kBarTrack.width, kBarTrack.height},
                               pictures.Panel(kBarTrack.Size(), Colors::kBarFill, Engine::Color::Clear(),
                                              kBarTrack.height / 2));
    // The pivot at the left end makes a change of the x scale grow the bar to the right only: at
    // scale 0.5 it covers the left half of the track. With a centred pivot it would spread both
    // ways and leave the track.
    fill->SetPivot({0, 0.5f});
    // The bar starts at the node's own empty value, so no full bar shows before the first progress
    // arrives.
    fill->SetLocalScale({PlayerInfoNode::EMPTY_FILL, 1, 1});
    node->fillImage = fill;
    // Sized with the extra row, so the dimming covers the balances as well. It stays inactive
    // until the node needs it.
    GameObject* overlay = MakePanel("Loading", frame, {0, 0, box.width, box.height + extra}, pictures,
                                    Engine::Color{0, 0, 0, 0.45f}, Engine::Color::Clear());
    overlay->SetActive(false);
    node->overlayImage = overlay;
    // Without balances the coin and chip fields of the node are not assigned here, so code that
    // uses them has to allow for their absence.
    if (balances) {
        // The middle of the added row, raised by 6. With a height of 120 and a balance row of 50
        // the sum is -60 + 25 - 25 + 6 = -54: the frame ends at -85, the row's middle is -60, and
        // 6 is added to that.
        const float y = -box.height / 2 + shift - kBalanceRowHeight / 2 + 6;
        // Moving by y minus the box's own centre puts the element exactly at y, whatever vertical
        // position the layout constant holds. The chips below are placed the same way.
        node->currencyElement = MakeBox("Coins", frame, kCoins.MovedBy({0, y - kCoins.centerY}));
        MakeBox("Coin", node->currencyElement, {-90, 0, 36, 36}, pictures.Disc(36, Colors::kGold, Colors::kButtonText));
        node->currencyLabel = MakeLabel("Coin balance", node->currencyElement, "0", kSmallSize, {20, 0, 180, 40});
        node->chipsElement = MakeBox("Chips", frame, kChips.MovedBy({0, y - kChips.centerY}));
        MakeBox("Chip", node->chipsElement, {-90, 0, 36, 36},
                pictures.Disc(36, Engine::Color{0.75f, 0.15f, 0.2f, 1}, Engine::Color::White()));
        node->chipsLabel = MakeLabel("Chip balance", node->chipsElement, "0", kSmallSize, {20, 0, 180, 40});
    }
    // The tap handler sits on the name label, not on the frame.
    DialogWidgets::MakeTappable(node->nameLabel->Object(), [node] { node->PlayerInfoTapped(); });
    return node;
}

}  // namespace

// One painter is made here and shared by every template; each builder copies the pointer, so the
// painter lives as long as its last user.
DialogTemplates::DialogTemplates() : pictures(std::make_shared<DialogPictures>()) {}

// ----- Choices -----------------------------------------------------------------------------

ObjectTemplate DialogTemplates::RankChoiceTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Choice;
        DialogFrame frame = MakeDialogFrame("RankMeldSelection", parent, kPanel, *pictures);
        auto* dialog = frame.root->AddComponent<RankMeldSelection>();
        MakeTitle(frame.panel, "Where does the joker go?", kTitle);
        dialog->middleImage = MakePanel("Middle", frame.panel, kMiddle, *pictures, Colors::kHeaderBand, Colors::kFrame);
        // Index i ties together the anchor, the fan, the button and the handler of one choice. The
        // handler array holds three entries, so CHOICE_COUNT may not exceed 3 unless a handler and
        // an anchor position are added too.
        for (std::size_t i = 0; i < RankMeldSelection::CHOICE_COUNT; ++i) {
            const float x = kRankAnchorsX[i];
            dialog->meldFanTransforms.push_back(MakeFanAnchor("Choice " + std::to_string(i + 1), frame.panel,
                                                              {x, kAnchorY, kAnchorSize.x, kAnchorSize.y},
                                                              kRankCardScale, 100));
            // The handlers capture the dialog, not the loop index, because the component offers a
            // separate method for each choice.
            std::function<void()> choose[3] = {[dialog] { dialog->FirstRankSelected(); },
                                               [dialog] { dialog->SecondRankSelected(); },
                                               [dialog] { dialog->ThirdRankSelected(); }};
            dialog->meldButtons.push_back(MakeButton("Choose", frame.panel,
                                                     {x, kButtonY, kButtonSize.x, kButtonSize.y}, *pictures,
                                                     choose[i]));
        }
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::SuitChoiceTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Choice;
        DialogFrame frame = MakeDialogFrame("SuitMeldSelection", parent, kSuitPanel, *pictures);
        auto* dialog = frame.root->AddComponent<SuitMeldSelection>();
        MakeTitle(frame.panel, "Which suit does the joker take?", kSuitTitle);
        // The loop turns 0 to 3 into suits, which relies on the four real suits holding those enum
        // values. It also makes the index in suitImages equal to the suit's value, so the order of
        // this list must not change.
        for (int suit = 0; suit < 4; ++suit) {
            dialog->suitImages.push_back(pictures->SuitTile(static_cast<CardLibrary::PlayingCardSuit>(suit), kSuitTile));
        }
        std::function<void()> choose[2] = {[dialog] { dialog->FirstSuitSelected(); },
                                           [dialog] { dialog->SecondSuitSelected(); }};
        // Four pictures are kept but only two tiles are made, since the dialog offers two suits at
        // a time.
        for (std::size_t i = 0; i < 2; ++i) {
            // The tiles begin with the pictures of suits 0 and 1 merely to have one.
            GameObject* tile = MakeBox("Suit " + std::to_string(i + 1), frame.panel,
                                       {kSuitX[i], kSuitY, kSuitTile, kSuitTile}, dialog->suitImages[i]);
            DialogWidgets::MakeTappable(tile, choose[i]);
            // The same object goes into both lists: it is the thing to tap and also the thing that
            // shows the picture.
            dialog->suitButtons.push_back(tile);
            dialog->suitSprites.push_back(tile);
        }
        MakeLabel("Hint", frame.panel, "Tap a suit", kSmallSize, kSuitHint, Colors::kMutedText);
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::LayoffChoiceTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Choice;
        DialogFrame frame = MakeDialogFrame("LayoffMeldSelection", parent, kPanel, *pictures);
        auto* dialog = frame.root->AddComponent<LayoffMeldSelection>();
        MakeTitle(frame.panel, "Lay off on which meld?", kTitle);
        std::function<void()> choose[2] = {[dialog] { dialog->FirstMeldSelected(); },
                                           [dialog] { dialog->SecondMeldSelected(); }};
        // As in the rank choice, index i joins fan, button and handler; here the handler array
        // limits CHOICE_COUNT to 2.
        for (std::size_t i = 0; i < LayoffMeldSelection::CHOICE_COUNT; ++i) {
            const float x = kLayoffAnchorsX[i];
            // The tray is 20 larger than the fan's anchor in both directions, a margin of 10 on
            // each side. It is a sibling made before the anchor, so both use the same panel
            // coordinates and the cards lie on top.
            MakePanel("Tray", frame.panel, {x, kAnchorY, kLayoffAnchorSize.x + 20, kLayoffAnchorSize.y + 20},
                      *pictures, Colors::kHeaderBand, Engine::Color::Clear());
            dialog->meldFanTransforms.push_back(MakeFanAnchor("Meld " + std::to_string(i + 1), frame.panel,
                                                              {x, kAnchorY, kLayoffAnchorSize.x, kLayoffAnchorSize.y},
                                                              kLayoffCardScale, kLayoffCardSpacing));
            dialog->meldButtons.push_back(MakeButton("This meld", frame.panel,
                                                     {x, kButtonY, kButtonSize.x, kButtonSize.y}, *pictures,
                                                     choose[i]));
        }
        return frame.root;
    });
}

// ----- Notices --------------------------------------------------------------------------------

ObjectTemplate DialogTemplates::JokerIntroTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Notice;
        DialogFrame frame = MakeDialogFrame("JokerIntroAlert", parent, kJokerIntro, *pictures);
        auto* alert = frame.root->AddComponent<JokerIntroAlert>();
        MakeTitle(frame.panel, "Joker Powerup", kJokerTitle);
        // A card made just for this picture, belonging to no hand or pile. It is turned face up
        // before its controller is created.
        auto joker = std::make_shared<CardLibrary::PlayingCard>(2, CardLibrary::PlayingCardSuit::Jokers);
        joker->SetCurrentState(CardLibrary::CardState::FaceUp);
        // If the factory yields no controller, the alert still opens, only without the picture of
        // the card.
        if (CardController* card = CardFactory::controllerForCard(joker, frame.panel)) {
            // The card is decoration here, so it must not react to touches as a card in play
            // would.
            card->SetUserInteractionEnabled(false);
            card->Object()->SetLocalPosition({kJokerCard.centerX, kJokerCard.centerY, 0});
            // One factor for both axes keeps the card's proportions, so only the height of
            // kJokerCard counts and its width is not used. A card 200 high in a box 300 high gets
            // 1.5. The lower bound of 1 avoids a division by zero when the card reports no height.
            const float scale = kJokerCard.height / std::max(1.f, card->Object()->Size().y);
            card->Object()->SetLocalScale({scale, scale, 1});
        }
        MakeLabel("Text", frame.panel,
                  "Short of a card? Tap the joker button to add a joker to your hand. It stands for any card "
                  "you need. One joker powerup per hand, while you hold at most one joker.",
                  kTextSize, kJokerText, Colors::kText, kFont, true);
        MakeButton("Got it", frame.panel, kJokerContinue, *pictures, [alert] { alert->ContinueButtonTapped(); });
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::RoundOverTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Notice;
        // The banner itself is the root. It has no full-screen frame beneath it, so unlike the
        // dialogs it does not take touches beside it, and it moves with a Bump instead of a Pop.
        GameObject* banner = MakePanel("RoundOverNotification", parent, kRoundOver, *pictures, Colors::kNotice);
        // Hidden until its Bump has placed it at its starting point.
        banner->AddComponent<Engine::CanvasGroup>(0.f);
        auto* bump = banner->AddComponent<Bump>();
        // The two offsets are equal and opposite, so the banner passes through its resting place
        // in one direction instead of turning back.
        bump->bump.BumpInOffset = {-kRoundOverTravel, 0};
        bump->bump.BumpOutOffset = {kRoundOverTravel, 0};
        bump->bump.BumpSpeed = kRoundOverSeconds;
        bump->bump.FadeIn = kRoundOverFadeSeconds;
        bump->bump.FadeOut = kRoundOverFadeSeconds;
        // A Bump with an opacity group counts its pause down twice per step.
        bump->bump.BumpPause = 2 * kRoundOverRestSeconds;
        auto* notice = banner->AddComponent<RoundOverNotification>();
        MakeLabel("Title", banner, "Hand Over", 72, kRoundOverTitle, Colors::kText, kBoldFont);
        MakeLabel("Hint", banner, "Tap to see the scores", kSmallSize, kRoundOverHint, Colors::kMutedText);
        // The notice is no button the player chose: it only hurries on, without a sound.
        DialogWidgets::MakeTappable(banner, [notice] { notice->DoneButtonTapped(); }, true);
        return banner;
    });
}

ObjectTemplate DialogTemplates::ContractRoundTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Notice;
        DialogFrame frame = MakeDialogFrame("ContractRoundNotification", parent, kContract, *pictures,
                                            Colors::kContract);
        // The component is added after the frame's Pop, as in the other dialogs, and its fields
        // are filled before the builder returns.
        auto* notice = frame.root->AddComponent<ContractRoundNotification>();
        notice->roundLabel = MakeTitle(frame.panel, "Round 1 of 4", kContractTitle);
        MakeLabel("Subtitle", frame.panel, "This hand's contract", kTextSize, kContractSubtitle, Colors::kMutedText);
        // The label is a child of its row, so hiding or moving the row takes the text along. The
        // series row below is built the same way, which lets the notice treat each requirement as
        // one object.
        notice->rankTransform = MakePanel("Rank row", frame.panel, kRankRow, *pictures, Colors::kPanel,
                                          Engine::Color::Clear(), 16);
        notice->rankLabel = MakeLabel("Rank", notice->rankTransform, "", kTextSize + 4,
                                      {0, 0, kRankRow.width, kRankRow.height}, Colors::kText, kBoldFont);
        notice->seriesTransform = MakePanel("Series row", frame.panel, kSeriesRow, *pictures, Colors::kPanel,
                                            Engine::Color::Clear(), 16);
        notice->seriesLabel = MakeLabel("Series", notice->seriesTransform, "", kTextSize + 4,
                                        {0, 0, kSeriesRow.width, kSeriesRow.height}, Colors::kText, kBoldFont);
        MakeLabel("Hint", frame.panel, "Tap to play", kSmallSize, kContractHint, Colors::kMutedText);
        // The whole panel is the button. A touch beside it ends at the root's touch area, which
        // has no handler here.
        DialogWidgets::MakeTappable(frame.panel, [notice] { notice->DismissNotificationTapped(); });
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::LevelUpTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Notice;
        DialogFrame frame = MakeDialogFrame("LevelUpAlert", parent, kLevelUp, *pictures);
        auto* alert = frame.root->AddComponent<LevelUpAlert>();
        MakeTitle(frame.panel, "Level Up!", kLevelUpTitle);
        // The disc is requested at the width of its box, so it is painted at the size it is laid
        // out at.
        GameObject* badge = MakeBox("Badge", frame.panel, kLevelBadge,
                                    pictures->Disc(kLevelBadge.width, Colors::kHeaderBand, Colors::kGold));
        // The number is a child of the badge and fills the same area around its centre, so it
        // stays in the middle of the disc wherever the badge is placed.
        alert->levelLabel = MakeLabel("Level", badge, "", 110, {0, 0, kLevelBadge.width, kLevelBadge.height},
                                      Colors::kGold, kBoldFont);
        MakeLabel("Text", frame.panel, "You reached a new level", kTextSize, kLevelUpText);
        GameObject* coins = MakeBox("Coins", frame.panel, kLevelCoins);
        MakeBox("Coin", coins, {-70, 0, 44, 44}, pictures->Disc(44, Colors::kGold, Colors::kButtonText));
        alert->currencyLabel = MakeLabel("Coin prize", coins, "", kTextSize + 6, {40, 0, 160, 50}, Colors::kGold,
                                         kBoldFont);
        MakeButton("Continue", frame.panel, kLevelUpContinue, *pictures, [alert] { alert->ContinueSelected(); });
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::DiscardInspectTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::Notice;
        DialogFrame frame = MakeDialogFrame("DiscardInspectAlert", parent, kDiscardInspect, *pictures);
        auto* alert = frame.root->AddComponent<DiscardInspectAlert>();
        MakeTitle(frame.panel, "Discard pile, oldest first", kDiscardTitle);
        alert->cardBoxTransform = MakePanel("Card box", frame.panel, kDiscardBox, *pictures, Colors::kHeaderBand,
                                            Engine::Color::Clear());
        // The fan's area is 40 narrower than the box, which keeps 20 free at each end of the row
        // of cards.
        GameObject* fanObject = MakeFanAnchor("Fan", alert->cardBoxTransform,
                                              {0, 0, kDiscardBox.width - 40, kDiscardBox.height}, kDiscardCardScale,
                                              kDiscardCardSpacing);
        // The alert needs the fan controller itself, so it is fetched from the anchor that
        // MakeFanAnchor returned.
        alert->cardFan = fanObject->GetComponent<CardFanController>();
        MakeButton("Continue", frame.panel, kDiscardContinue, *pictures, [alert] { alert->ContinueSelected(); });
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::ContractIntroTemplate() const {
    return ObjectTemplate([pictures = pictures](GameObject* parent) {
        using namespace DialogLayout::ContractIntro;
        DialogFrame frame = MakeDialogFrame("ContractIntroDialog", parent, kPanel, *pictures);
        auto* dialog = frame.root->AddComponent<ContractIntroDialog>();
        MakeTitle(frame.panel, "Contract Rummy", kTitle);
        MakeLabel("Lead", frame.panel, "Four hands, and each asks for its own melds before you may go out:", kTextSize,
                  kLead, Colors::kText);
        // One row per hand, taken from the tables of ContractRoundNotification, so this list and
        // the notice before each hand tell the same contract. Both tables need an entry for each
        // round below ROUND_COUNT.
        for (int round = 0; round < ContractRoundNotification::ROUND_COUNT; ++round) {
            // The offset is added to the band's own position: round 0 moves by kFirstRowY, round 2
            // by two row steps less. Odd rounds, the second and fourth hand, take the other
            // colour.
            GameObject* row = MakePanel("Hand " + std::to_string(round + 1), frame.panel,
                                        kRowBand.MovedBy({0, kFirstRowY - round * kRowStep}), *pictures,
                                        round % 2 ? Colors::kContract : Colors::kHeaderBand, Engine::Color::Clear(),
                                        16);
            MakeLabel("Hand", row, "Hand " + std::to_string(round + 1), kTextSize + 2, kRowHand, Colors::kGold,
                      kBoldFont);
            // Copied into strings so that an empty entry can mean that this hand has no such
            // requirement.
            const std::string rank = ContractRoundNotification::RANK_DESCRIPTIONS[round];
            const std::string series = ContractRoundNotification::SERIES_DESCRIPTIONS[round];
            // One requirement takes the middle of its row; two share it.
            if (rank.empty() || series.empty()) {
                // Taking away the box's own centre puts the single text at height 0, the middle of
                // the row. Whichever description is not empty is shown.
                MakeLabel("Contract", row, rank.empty() ? series : rank, kTextSize, kRowRank.MovedBy({0, -kRowRank.centerY}));
            } else {
                MakeLabel("Rank", row, rank, kTextSize, kRowRank);
                MakeLabel("Series", row, series, kTextSize, kRowSeries);
            }
        }
        MakeLabel("Rules", frame.panel,
                  "A Rank Meld is a set of one rank, a Series Meld a run in one suit. Until your contract is met "
                  "you lay off only on your own melds. Only the cards left in your hand count: the lowest total "
                  "after four hands wins.",
                  kSmallSize, kRules, Colors::kMutedText, kFont, true);
        MakeButton("Let's play", frame.panel, kContinue, *pictures, [dialog] { dialog->ContinueTapped(); });
        return frame.root;
    });
}

// ----- Score card and game-over screen --------------------------------------------------------

ObjectTemplate DialogTemplates::ScoreCardTemplate(int playerCount) const {
    // The player count is copied into the builder, so the number of columns is fixed when the
    // template is made, not when the dialog opens.
    return ObjectTemplate([pictures = pictures, playerCount](GameObject* parent) {
        using namespace DialogLayout::ScoreCard;
        DialogFrame frame = MakeDialogFrame("ScoreCardScene", parent, kPanel, *pictures);
        auto* scene = frame.root->AddComponent<ScoreCardScene>();
        MakeTitle(frame.panel, "Score Card", kTitle);
        // The sheet's own centre is passed in, so its vertical position stays as the layout gives
        // it.
        MakeScoreSheet(frame.panel, {kSheet.centerX, kSheet.centerY}, playerCount, *scene, *pictures);
        scene->goalLabel = MakeLabel("Goal", frame.panel, "", kSmallSize, kGoal, Colors::kMutedText);
        MakeButton("Continue", frame.panel, kContinue, *pictures, [scene] { scene->ContinueTapped(); });
        return frame.root;
    });
}

ObjectTemplate DialogTemplates::GameOverTemplate(int playerCount) const {
    // Made outside the builder, which captures the copy and therefore needs no access to this
    // DialogTemplates later. No alert is built at this point; the scene only receives the means to
    // build one.
    const ObjectTemplate levelUp = LevelUpTemplate();
    return ObjectTemplate([pictures = pictures, playerCount, levelUp](GameObject* parent) {
        using namespace DialogLayout::GameOver;
        DialogFrame frame = MakeDialogFrame("GameOverScene", parent, kPanel, *pictures);
        auto* scene = frame.root->AddComponent<GameOverScene>();
        // Set right after the component is added, before the sheet is filled in.
        scene->isGameOver = true;
        scene->levelUpTemplate = levelUp;
        MakeTitle(frame.panel, "Game Over", kTitle);
        // The scene is passed where a ScoreCardScene is expected, so the sheet fills the same
        // label lists as on the score card, only at another place.
        MakeScoreSheet(frame.panel, {kSheetX, kSheetY}, playerCount, *scene, *pictures);
        scene->goalLabel = MakeLabel("Goal", frame.panel, "", kSmallSize, kGoal, Colors::kMutedText);

        // The result panels are made hidden; loading the screen shows them.
        scene->winnerTransform = MakeBox("Winner", frame.panel, kWinner);
        // The order is fixed by index: 0 is the unmarked cup, 1 the winner's cup, 2 the cup marked
        // "3". The first and last share a metal but have different marks, so they are stored as
        // separate pictures.
        scene->gameOverImages = {pictures->Cup(kCup.width, Colors::kLostCup, ""),
                                 pictures->Cup(kCup.width, Colors::kWonCup, "1"),
                                 pictures->Cup(kCup.width, Colors::kLostCup, "3")};
        // Shows the unmarked cup until the scene picks the picture for the actual result.
        scene->wonImage = MakeBox("Result picture", scene->winnerTransform, kCup, scene->gameOverImages[0]);
        scene->resultLabel = MakeLabel("Result", scene->winnerTransform, "", 60, kResult, Colors::kGold, kBoldFont);
        scene->winnerTransform->SetActive(false);

        // Header, experience label and continue button are children of this box, so switching it
        // on or off affects them together.
        scene->gameOverTransform = MakeBox("Progress", frame.panel, kGameOverBox);
        PlayerInfoNode* header = BuildHeader(scene->gameOverTransform, kHeader, false, *pictures);
        // The screen moves the bar itself, from the level before the game to after it.
        header->applyUpdatesAutomatically = false;
        scene->playerHeader = header;
        scene->xpLabel = MakeLabel("Experience", scene->gameOverTransform, "", kTextSize + 4, kExperience,
                                   Colors::kText, kBoldFont);
        // The continue button raises DialogDone at once, without a sound.
        scene->continueButton = MakeButton("Continue", scene->gameOverTransform, kContinue, *pictures,
                                           [scene] { scene->ContinueTapped(); }, true);
        // The button is switched off on its own as well as through its parent. Activating the box
        // alone therefore leaves the button hidden, and the scene can hold it back until it wants
        // the player to go on.
        scene->continueButton->SetActive(false);
        scene->gameOverTransform->SetActive(false);
        return frame.root;
    });
}

// ----- Panels -------------------------------------------------------------------------------------

PlayerInfo* DialogTemplates::MakePlayerInfo(GameObject* parent, Box box, Vantrel::GameMode mode) const {
    using namespace DialogLayout::Panel;
    // Built at once under the parent, not through a template: the panel is part of the table and
    // has no frame or Pop.
    GameObject* root = MakeBox("PlayerInfo", parent, box);
    auto* info = root->AddComponent<PlayerInfo>();
    // The highlight is 16 larger than the background in both directions and is made before it, so
    // when active it shows as a rim 8 wide around the panel.
    info->highlight = MakePanel("Current", root, {0, 0, box.width + 16, box.height + 16}, *pictures,
                                Colors::kCurrentFrame, Engine::Color::Clear(), 28);
    info->highlight->SetActive(false);
    MakePanel("Background", root, {0, 0, box.width, box.height}, *pictures, Colors::kPanel);
    info->playerName = MakeLabel("Name", root, "", kTextSize, kName, Colors::kText, kBoldFont);
    info->scoreLabel = MakeLabel("Score", root, "0", 50, kScore, Colors::kGold, kBoldFont);
    info->goalLabel = MakeLabel("Goal", root, "", kSmallSize, kGoal, Colors::kMutedText);
    // In Contract mode the meld row is left out and the deadwood row moves to the places meant for
    // it alone. meldLabel is then not assigned here, so code that updates the score must check it
    // first.
    const bool meldRow = mode != Vantrel::GameMode::Contract;
    if (meldRow) {
        MakeLabel("Meld caption", root, "Melded", 24, kMeldCaption, Colors::kMutedText);
        info->meldLabel = MakeLabel("Meld", root, "0", kSmallSize + 2, kMeld, Colors::kText, kBoldFont);
    }
    MakeLabel("Deadwood caption", root, "Deadwood", 24, meldRow ? kDeadwoodCaption : kDeadwoodCaptionAlone,
              Colors::kMutedText);
    info->deadwoodLabel = MakeLabel("Deadwood", root, "0", kSmallSize + 2, meldRow ? kDeadwood : kDeadwoodAlone,
                                    Colors::kText, kBoldFont);
    return info;
}

// Hands on to the same builder that the game-over screen uses, so a change there alters both
// headers.
PlayerInfoNode* DialogTemplates::MakePlayerHeader(GameObject* parent, Box box, bool balances) const {
    return BuildHeader(parent, box, balances, *pictures);
}

JokerButton* DialogTemplates::MakeJokerButton(GameObject* parent, Box box, std::function<void()> onClick) const {
    using namespace DialogLayout::JokerPowerup;
    // The disc's diameter comes from the width alone, so the box should be square for the picture
    // to stay round.
    GameObject* button = MakeBox("Joker powerup", parent, box, pictures->Disc(box.width, Colors::kButton, Colors::kGold));
    // Built inactive, so that the count shows the balance as soon as it is complete.
    button->SetActive(false);
    // The handler is moved from, so onClick must not be used again below this line.
    DialogWidgets::MakeTappable(button, std::move(onClick));
    MakeLabel("Star", button, "\u2605", 60, {0, 14, box.width, 70}, Colors::kButtonText, kBoldFont);
    MakeLabel("Caption", button, "JOKER", 24, {0, -36, box.width, 30}, Colors::kButtonText, kBoldFont);
    GameObject* badge = MakeBox("Badge", button, kBadge,
                                pictures->Disc(kBadge.width, Engine::Color{0.75f, 0.12f, 0.14f, 1}, Engine::Color::White()));
    // The component is added while the button is inactive, because countLabel has to be set before
    // the component starts to work with it.
    auto* count = button->AddComponent<JokerButton>();
    count->countLabel = MakeLabel("Count", badge, "0", kSmallSize, {0, 0, kBadge.width, kBadge.height}, Colors::kText,
                                  kBoldFont);
    // This has to stay the last step: a label or field added after it would be missing when the
    // button becomes active.
    button->SetActive(true);
    return count;
}
