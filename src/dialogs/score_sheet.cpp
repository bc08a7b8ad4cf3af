/*
 * Lays out the score grid from top to bottom: a header, the hand rows and a band of totals. The
 * number of players picks one set of column centres, and every part of the grid uses it, so names,
 * points and totals line up. Labels whose text changes later are appended to the card's vectors in
 * row or column order, and that order is what the card later indexes by. Building twice into one
 * card would append a second set after the first.
 */
#include "dialogs/score_sheet.h"

#include <string>
#include <vector>

#include "dialogs/dialog_look.h"
#include "dialogs/score_card_layouts.h"
#include "dialogs/score_card_scene.h"
#include "widgets/widget_factory.h"

void ScoreSheet::Build(Engine::GameObject* sheet, int playerCount, ScoreCardScene& card) {
    using namespace ScoreSheetLayout;
    using DialogLook::Bold;
    DialogLook::Frame(sheet, DialogLook::kPaper, DialogLook::kStripe);
    // Any count below 3 gets the two-player columns.
    const bool three = playerCount >= 3;
    const std::vector<float> columns = three ? std::vector<float>(kThreePlayerColumns.begin(), kThreePlayerColumns.end())
                                             : std::vector<float>(kTwoPlayerColumns.begin(), kTwoPlayerColumns.end());
    WidgetFactory::MakePanel("Header", sheet, {0, kHeaderY, kBandWidth, kHeaderHeight},
                             ThemeShades::Current().band);
    // The header row is set in one size, fitted to the names once they are known.
    card.handHeader = Bold(WidgetFactory::MakeLabel("Hand", sheet, "Hand", DialogLook::kTextSize,
                                                    {kHandColumnX, kHeaderY, kHandColumnWidth, kHeaderHeight},
                                                    DialogLook::kText));
    // Names start empty; the card writes them in once it has a board.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        card.nameLabels.push_back(Bold(WidgetFactory::MakeLabel("Name " + std::to_string(c + 1), sheet, "",
                                                                DialogLook::kTextSize,
                                                                {columns[c], kHeaderY, kPlayerColumnWidth, kHeaderHeight},
                                                                DialogLook::kText)));
    }
    // Indexed by column, so a column set may hold at most three entries. With two players the
    // third vector stays empty, and the card skips writes to it.
    std::vector<Engine::TextLabel*>* points[3] = {&card.playerLabels, &card.opponentLabels, &card.greenLabels};
    for (int row = 0; row < kRows; ++row) {
        // Rows go down as y decreases: row 2 lies two row heights below the first.
        const float y = kFirstRowY - row * kRowHeight;
        // Stripes fall on the second, fourth and further even rows as a reader counts them, since
        // row starts at 0.
        if (row % 2 == 1) WidgetFactory::MakePanel("Stripe", sheet, {0, y, kBandWidth, kRowHeight}, DialogLook::kStripe);
        // Object names count from 1: the second player's points in the first row are "Points 1.2",
        // beside "Round 1".
        const std::string suffix = " " + std::to_string(row + 1);
        // One label per row keeps a label's index equal to its row, and the size of this vector
        // tells the card how many hands it can show.
        card.roundLabels.push_back(WidgetFactory::MakeLabel("Round" + suffix, sheet, "", DialogLook::kTextSize,
                                                            {kHandColumnX, y, kHandColumnWidth, kRowHeight},
                                                            DialogLook::kInk));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            points[c]->push_back(WidgetFactory::MakeLabel("Points" + suffix + "." + std::to_string(c + 1), sheet, "",
                                                          DialogLook::kTextSize,
                                                          {columns[c], y, kPlayerColumnWidth, kRowHeight},
                                                          DialogLook::kInk));
        }
    }
    WidgetFactory::MakePanel("Total band", sheet, {0, kTotalY, kBandWidth, kTotalHeight}, DialogLook::kTotalBand);
    // This caption never changes, so the card gets no pointer to it.
    Bold(WidgetFactory::MakeLabel("Total", sheet, "Total", DialogLook::kTextSize,
                                  {kHandColumnX, kTotalY, kHandColumnWidth, kTotalHeight}, DialogLook::kInk));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Starts at "0", the same text the card shows when it has no scores, and is set 4 larger
        // than the rows.
        card.totalLabels.push_back(Bold(WidgetFactory::MakeLabel("Total " + std::to_string(c + 1), sheet, "0",
                                                                 DialogLook::kTextSize + 4,
                                                                 {columns[c], kTotalY, kPlayerColumnWidth, kTotalHeight},
                                                                 DialogLook::kInk)));
    }
}
