/*
 * Builds the game table as a tree of objects and stores pointers to its working parts in one
 * GameView. Build reads the boxes from GameTableLayout, and the small helpers above it turn a box
 * into an object with its image, label, fan or highlight. Creation order matters, since objects
 * created later lie above earlier ones: panels come first, then highlights, the melding controls,
 * the card fans and last the joker choice with the status line. The lists meldTables,
 * turnHighlights, playerHands and dealLocations are filled in seat order, and GameView uses the
 * seat number as their index. GameView::Start reads these fields, so they must be set before it
 * runs.
 */
#include "table/game_table_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "table/card_fan_controller.h"
#include "table/card_highlighter.h"
#include "table/game_table_layout.h"
#include "table/game_view.h"
#include "table/highlight_frame.h"
#include "table/meld_table_view.h"
#include "table/meld_view.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

namespace GameTableBuilder {
namespace {

using Engine::GameObject;
using GameTableLayout::Box;

// The box is read in the parent's own coordinates, with its centre as the local position. A box of
// the play area therefore only fits a parent that sits at the play area's origin; something inside
// a panel needs a box relative to the panel's centre.
GameObject* Place(const std::string& name, GameObject* parent, Box box) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition({box.centerX, box.centerY, 0});
    object->SetSize(box.Size());
    return object;
}

// To centre a caption in a panel, callers pass a box at {0, 0} with the panel's own width and
// height.
Engine::TextLabel* AddLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            Box box, Engine::Color color, bool bold = false) {
    GameObject* object = Place(name, parent, box);
    const char* font = bold ? WidgetFactory::kBoldFont : "Fonts/DejaVuSans";
    auto* label = object->AddComponent<Engine::TextLabel>(text, fontSize, color, font);
    return label;
}

CardFanController* AddFan(const std::string& name, GameObject* parent, Box box, CardAlignment alignment,
                          float cardScale, float spacing) {
    GameObject* object = Place(name, parent, box);
    auto* fan = object->AddComponent<CardFanController>();
    fan->alignment = alignment;
    fan->cardScale = cardScale;
    fan->spacing = spacing;
    // Hands and melds may close up to stay within their box. A pile has no row to squeeze: it is
    // made with spacing 0 and gets its look from deckSpacing and maxCardCount, which Build sets
    // afterwards.
    fan->compactToFit = alignment != CardAlignment::Deck;
    return fan;
}

// Takes centre and size apart, because many highlights are a box of the layout with a margin added
// to its size.
CardHighlighter* AddHighlight(const std::string& name, GameObject* parent, Engine::Vector2 centre,
                              Engine::Vector2 size) {
    GameObject* object = Place(name, parent, {centre.x, centre.y, size.x, size.y});
    auto* image = object->AddComponent<Engine::Image>(HighlightFrame::Picture());
    // Slicing keeps the frame's border even when GameView later resizes the highlight to the width
    // of a hand.
    image->SetSliced(true);
    // Highlights lie over panels and piles, so they must not catch the taps and drags meant for
    // what is below.
    image->SetRaycastTarget(false);
    auto* highlight = object->AddComponent<CardHighlighter>();
    // Starts unlit; GameView presents a highlight when its turn or mode calls for it.
    highlight->Clear();
    return highlight;
}

/// A rounded button of the table's parts, with its caption; `onClick` runs on a tap (the
/// view's handlers play the tap sound themselves).
GameObject* AddButton(GameTableLayout::TablePart partId, GameObject* parent, std::function<void()> onClick) {
    // Name, box, caption and parent space all come from the part's row, so moving or renaming a
    // button is a change to the layout table alone.
    const auto& part = GameTableLayout::Parts().Part(partId);
    const Box box = part.box;
    const std::string caption = part.text;
    GameObject* object = Place(part.name, parent, box);
    object->AddComponent<Engine::Image>(PictureCache::Panel(box.Size(), kButtonColor, {1, 0.9f, 0.6f, 1}, 3, 16))
        ->SetSliced(true);
    object->AddComponent<Engine::Button>()->OnClick().Add(std::move(onClick));
    AddLabel("Caption", object, caption, GameTableLayout::kButtonFontSize, {0, 0, box.width, box.height},
             kButtonTextColor, true);
    return object;
}

// With the default outline this is a plain filled panel. The image's raycast setting is left as it
// is, so a caller whose panel must let taps through switches it off itself.
GameObject* AddPanel(const std::string& name, GameObject* parent, Box box, Engine::Color fill,
                     Engine::Color outline = Engine::Color::Clear(), float outlineWidth = 0) {
    GameObject* object = Place(name, parent, box);
    object->AddComponent<Engine::Image>(PictureCache::Panel(box.Size(), fill, outline, outlineWidth))->SetSliced(true);
    return object;
}

/// The template of a meld view: its card surface with the fan, the score bubble and the
/// double marker.
MeldView* MakeMeldView(GameObject* table) {
    using namespace GameTableLayout;
    GameObject* object = GameObject::Create("MeldView", table);
    object->SetSize(kMeldViewSize);
    auto* view = object->AddComponent<MeldView>();
    // The cards get a surface of their own, created before the score and the marker, so that both
    // lie above the cards.
    view->cardSurface = GameObject::Create("CardSurface", object);
    view->cardFan = AddFan("MeldFan", view->cardSurface, {0, 0, kMeldViewSize.x, kMeldViewSize.y},
                           CardAlignment::Center, kMeldCardScale, kMeldCardSpacing);
    view->cardFan->Object()->SetSize(kMeldViewSize);
    // With a view of 330 x 140 the bubble's centre is at y = -70 + 8 = -62. At 30 high it reaches
    // from -77 to -47, so it hangs 7 below the lower edge.
    const Box bubble{0, -kMeldViewSize.y / 2 + 8, 56, 30};
    view->scoreImage = AddPanel("Score", object, bubble, {0.98f, 0.92f, 0.7f, 1}, {0.5f, 0.35f, 0.1f, 1}, 2);
    view->scoreImage->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    view->scoreLabel = AddLabel("Value", view->scoreImage, "", 20, {0, 0, bubble.width, bubble.height},
                                {0.25f, 0.12f, 0.02f, 1}, true);
    // The bubble and the double marker both start inactive, so a new meld view shows only its
    // cards.
    view->scoreImage->SetActive(false);
    // The centre works out at (-139, 56), so the marker spans y from 42 to 70: flush with the
    // upper edge, in the left corner.
    const Box marker{-kMeldViewSize.x / 2 + 26, kMeldViewSize.y / 2 - 14, 46, 28};
    view->doubleImage = AddPanel("Double", object, marker, {0.8f, 0.2f, 0.2f, 1});
    view->doubleImage->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    AddLabel("Times two", view->doubleImage, "x2", 20, {0, 0, marker.width, marker.height}, Engine::Color::White(), true);
    view->doubleImage->SetActive(false);
    return view;
}

}  // namespace

GameView* Build(GameObject* playArea, int playerCount) {
    using namespace GameTableLayout;
    // The loops below go by the number of seats in the layout, not by playerCount. ForPlayers
    // gives two seats for a count under 3 and three seats for the rest.
    const TableLayout& layout = ForPlayers(playerCount);

    GameObject* viewObject = GameObject::Create("GameView", playArea);
    // The hit area needs the full reference size, or taps near the screen's edges would miss the
    // view.
    viewObject->SetSize({kReferenceWidth, kReferenceHeight});
    // The play surface: taps and drags anywhere on the table reach the view.
    viewObject->AddComponent<Engine::HitArea>();
    auto* view = viewObject->AddComponent<GameView>();

    // The furniture first, so that highlights and cards lie above it.
    view->drawModeSurface = GameObject::Create("DrawModeSurface", viewObject);
    // The two places hang under one surface so that they can be shown or hidden together.
    AddPanel("DeckPlace", view->drawModeSurface, kDeck, kPileColor, kMeldTableOutline, 2);
    AddPanel("DiscardPlace", view->drawModeSurface, kDiscard, kPileColor, kMeldTableOutline, 2);

    for (std::size_t seat = 0; seat < layout.seats.size(); ++seat) {
        const SeatLayout& place = layout.seats[seat];
        GameObject* tableObject = AddPanel("MeldTable" + std::to_string(seat), viewObject, place.meldTable,
                                           kMeldTableColor, kMeldTableOutline, 2);
        auto* table = tableObject->AddComponent<MeldTableView>();
        table->highlightPadding = kMeldHighlightPadding;
        // The templates are functions, not prototype objects: each call builds a fresh meld view
        // or highlight under the parent it is given. They capture nothing, so they do not depend
        // on this call of Build.
        table->meldViewTemplate = [](GameObject* parent) { return MakeMeldView(parent); };
        table->highlightTemplate = [](GameObject* parent) {
            return AddHighlight("MeldHighlight", parent, {0, 0}, kMeldViewSize);
        };
        view->meldTables.push_back(table);
    }

    // The discard highlight uses the drop target of 220 x 300, which stands out 10 on each side of
    // the 200 x 280 pile.
    view->deckHighlight = AddHighlight("DeckHighlight", viewObject, kDeck.Centre(), kDeck.Size());
    view->discardHighlight =
        AddHighlight("DiscardHighlight", viewObject, kMeldDiscardTarget.Centre(), kMeldDiscardTarget.Size());
    const Box& hand = layout.seats[0].hand;
    // GameView::Start takes the difference between this width and the hand's own as its padding:
    // 1400 + 60 less 1400 gives 60. Changing the width here changes the margin of every later
    // resize.
    view->handHighlight =
        AddHighlight("HandHighlight", viewObject, hand.Centre(), {hand.width + kHandHighlightPadding, kHandHighlightHeight});
    for (std::size_t seat = 0; seat < layout.seats.size(); ++seat) {
        const Box& seatHand = layout.seats[seat].hand;
        const float scale = layout.seats[seat].cardScale;
        // The height follows the seat's card scale: 224 * 0.6 + 50 = 184.4 for the opponent at a
        // table of two. Seat 0 gets an entry too, though UpdateTurnDisplay never lights it, so
        // that the index stays the seat number.
        view->turnHighlights.push_back(AddHighlight("TurnHighlight" + std::to_string(seat), viewObject,
                                                    seatHand.Centre(), {seatHand.width, kCardSize.y * scale + 50}));
    }

    // The melding area.
    view->meldModeSurface = GameObject::Create("MeldModeSurface", viewObject);
    view->baseMeldImage = AddPanel("MeldingArea", view->meldModeSurface, kMeldingArea, kMeldingAreaColor,
                                   kMeldingAreaOutline, 3);
    // The hint's centre is at y = 150 - 22 = 128 within the area, so its 30 high line ends 7 below
    // the upper edge.
    AddLabel("MeldingHint", view->baseMeldImage, "Drop cards here to meld", 22,
             {0, kMeldingArea.height / 2 - 22, kMeldingArea.width, 30}, {1, 1, 1, 0.8f});
    view->meldHighlight = AddHighlight("MeldHighlight", view->meldModeSurface, kMeldingArea.Centre(),
                                       {kMeldingArea.width + 30, kMeldingArea.height + 30});
    // This object has no image; it only marks a place and size.
    view->meldDiscardImage = Place("MeldDiscardTarget", view->meldModeSurface, kMeldDiscardTarget);
    // A clear fill with a coloured outline lets the discard pile show through.
    view->discardImage = AddPanel("DiscardImage", view->meldModeSurface, kMeldDiscardTarget,
                                  Engine::Color::Clear(), kDiscardTargetColor, 5);
    view->discardImage->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    // The handlers hold a plain pointer to the view. The buttons are descendants of the view's own
    // object, so they belong to the same tree.
    view->commitButton = AddButton(TablePart::CommitButton, view->meldModeSurface,
                                   [view] { view->CommitButtonTapped(); });
    view->recallButton = AddButton(TablePart::RecallButton, view->meldModeSurface,
                                   [view] { view->RecallButtonTapped(); });
    view->undoButton = AddButton(TablePart::UndoButton, view->meldModeSurface,
                                 [view] { view->UndoButtonTapped(); });
    GameObject* discardButton = AddButton(TablePart::DiscardButton, view->meldModeSurface,
                                          [view] { view->DiscardButtonTapped(); });
    // GameView keeps the button component here, not the object as for the other three, because it
    // switches this one by SetInteractable and not by hiding it.
    view->discardButton = discardButton->GetComponent<Engine::Button>();

    // The fans: hands, piles, melding area.
    for (std::size_t seat = 0; seat < layout.seats.size(); ++seat) {
        const SeatLayout& place = layout.seats[seat];
        // The fans hang under the view itself, not under a mode surface, so switching
        // meldModeSurface or drawModeSurface off does not hide their cards.
        view->playerHands.push_back(AddFan("Hand" + std::to_string(seat), viewObject, place.hand, CardAlignment::Center,
                                           place.cardScale, place.spacing));
        // Only the point matters; the size of 1 x 1 just fills the box.
        view->dealLocations.push_back(Place("DealLocation" + std::to_string(seat), viewObject,
                                            {place.dealLocation.x, place.dealLocation.y, 1, 1}));
    }
    view->deckFan = AddFan("DeckFan", viewObject, kDeck, CardAlignment::Deck, 1, 0);
    view->deckFan->deckSpacing = {-1.5f, 2.5f};
    // GameView::CollectBuriedCards also starts from maxCardCount when it looks for cards to hide,
    // so this number decides how many cards at the bottom stay visible.
    view->deckFan->maxCardCount = 6;
    view->discardFan = AddFan("DiscardFan", viewObject, kDiscard, CardAlignment::Deck, 1, 0);
    view->discardFan->deckSpacing = {2, -2};
    view->discardFan->maxCardCount = 3;
    // The fan's box is 350 x 260 at y 30, inside the area of 370 x 300 at y 40. That leaves 30
    // free at the top, by the hint, and 10 at the bottom.
    view->meldFan = AddFan("MeldFan", viewObject, {kMeldingArea.centerX, kMeldingArea.centerY - 10,
                                                   kMeldingArea.width - 20, kMeldingArea.height - 40},
                           CardAlignment::Center, kMeldingCardScale, kMeldingSpacing);

    // The joker choice, above the person's meld table.
    view->jokerSelectionSurface = AddPanel("JokerSelection", viewObject, kJokerArea, {0.07f, 0.12f, 0.22f, 1},
                                           {0.6f, 0.7f, 0.95f, 1}, 3);
    view->jokerHighlight = AddHighlight("JokerHighlight", viewObject, kJokerArea.Centre(),
                                        {kJokerArea.width + 30, kJokerArea.height + 30});
    const auto& caption = Parts().Part(TablePart::JokerCaption);
    // This box is relative to the joker panel: y 120 inside a panel centred at -110 puts the
    // caption at y 10 of the play area.
    AddLabel(caption.name, view->jokerSelectionSurface, caption.text, caption.fontSize, caption.box,
             Engine::Color::White(), true);
    view->jokerFanController = AddFan("JokerFan", viewObject, kJokerFan, CardAlignment::Center, kJokerCardScale, 60);
    view->remainderFanController =
        AddFan("RemainderFan", viewObject, kRemainderFan, CardAlignment::Center, kJokerCardScale, 50);
    view->possibilitiesFanController =
        AddFan("PossibilitiesFan", viewObject, kPossibilitiesFan, CardAlignment::Center, kJokerCardScale, 130);

    // Starts empty; GameView::UpdateTurnDisplay writes the text.
    view->statusLabel = AddLabel("Status", viewObject, "", kStatusFontSize, kStatus, {0.95f, 0.95f, 0.85f, 1}, true);
    return view;
}

}  // namespace GameTableBuilder
