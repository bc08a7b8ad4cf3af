/*
 * Shows one player's figures and fits the panel to its size on screen. Make builds the objects
 * once from a Columns table and keeps pointers to the labels, which the setters write into,
 * skipping absent ones. Arrange moves those same objects to the boxes of the table that the
 * contract flag and the arrangement pick, so the labels keep their text. Update calls Arrange
 * again only when the scale asks for the other arrangement.
 */
#include "dialogs/player_info.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/dialog_look.h"
#include "dialogs/panel_layouts.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "rules/player.h"
#include "widgets/label_fit.h"
#include "widgets/widget_factory.h"

namespace {

using PlayerInfoLayout::Id;

// As wide as a figure of the panel grows: a total or a deadwood of three digits and a sign.
constexpr const char* kWidestFigure = "-888";
// The smallest size, in screen pixels, at which the columns' captions still read; below
// it the panel stands in rows (at 1920 x 1080 the columns' captions come out at 16).
constexpr float kSmallestCaptionPixels = 9;

const LayoutTable<Id>& TableFor(bool contract, PlayerInfo::Arrangement arrangement) {
    if (arrangement == PlayerInfo::Arrangement::Rows) {
        return contract ? PlayerInfoLayout::kContractRowsTable : PlayerInfoLayout::kRowsTable;
    }
    return contract ? PlayerInfoLayout::kContractTable : PlayerInfoLayout::kTable;
}

Engine::TextLabel* LabelOf(Engine::GameObject* root, Id id, const LayoutTable<Id>& table) {
    Engine::GameObject* object = root->FindInChildren(table.Part(id).name);
    return object ? object->GetComponent<Engine::TextLabel>() : nullptr;
}

}  // namespace

void PlayerInfo::LoadPlayer(const Vantrel::Player& player) { ShowName(player.Name()); }

void PlayerInfo::ShowName(const std::string& name) {
    if (playerName) playerName->SetText(name);
}

void PlayerInfo::UpdateScore(int score) {
    if (scoreLabel) scoreLabel->SetText(std::to_string(score));
}

void PlayerInfo::SetMeld(int meld) {
    if (meldLabel) meldLabel->SetText(std::to_string(meld));
}

void PlayerInfo::SetDeadwood(int deadwood) {
    // The minus sign is put on here, so the count comes in as zero or more; zero is written apart
    // to avoid "-0".
    if (deadwoodLabel) deadwoodLabel->SetText(deadwood == 0 ? "0" : "-" + std::to_string(deadwood));
}

void PlayerInfo::UpdateGoal(int goal) {
    if (goalLabel) goalLabel->SetText("/ " + std::to_string(goal));
    PlaceScore();
}

void PlayerInfo::ClearGoal() {
    if (goalLabel) goalLabel->SetText("Score");
    PlaceScore();
}

// Sets only x and keeps the height. Any text in the goal label counts as a goal, even the "Score"
// that ClearGoal writes, so the score is centred at 0 only while that label is empty or absent.
// Callers change the goal's text first.
void PlayerInfo::PlaceScore() {
    if (!scoreLabel) return;
    const bool goalShown = goalLabel && !goalLabel->Text().empty();
    Engine::Vector3 at = scoreLabel->Object()->LocalPosition();
    at.x = goalShown ? TableFor(contract, arrangement).Part(Id::Score).box.centerX : 0;
    scoreLabel->Object()->SetLocalPosition(at);
}

void PlayerInfo::SetCurrent(bool value) {
    current = value;
    if (highlight) highlight->SetActive(value);
}

PlayerInfo* PlayerInfo::Make(Engine::GameObject* parent, Engine::Vector2 centre, Vantrel::GameMode mode) {
    const bool contract = mode == Vantrel::GameMode::Contract;
    const LayoutTable<Id>& table = TableFor(contract, Arrangement::Columns);
    LayoutObjects<Id> objects = BuildLayout(table, parent);
    Engine::GameObject* root = objects.Root();
    root->SetLocalPosition({centre.x, centre.y, 0});
    auto* info = root->AddComponent<PlayerInfo>();
    // Set before Arrange below, which picks its table by this flag.
    info->contract = contract;
    const ThemeShades shades = ThemeShades::Current();
    DialogLook::WearTheme(table, objects, shades);
    DialogLook::Frame(objects[Id::Background], shades.felt);
    info->highlight = objects[Id::Current];
    info->highlight->SetActive(false);
    info->playerName = DialogLook::Bold(objects.Label(Id::Name));
    info->scoreLabel = DialogLook::Bold(objects.Label(Id::Score));
    info->goalLabel = objects.Label(Id::Goal);
    info->meldLabel = DialogLook::Bold(objects.Label(Id::Meld));
    info->deadwoodLabel = DialogLook::Bold(objects.Label(Id::Deadwood));
    // Needed even when Columns is already the default: it also sizes the figures and places the
    // score, through the label pointers set above.
    info->Arrange(ArrangementFor(root->LossyScale().x));
    return info;
}

// Width and height are maximised separately over the four tables, so the result may match none of
// them: 300 x 200 and 260 x 240 would give 300 x 240.
Engine::Vector2 PlayerInfo::LaidOutSize() {
    Engine::Vector2 size;
    for (bool contract : {false, true}) {
        for (Arrangement arrangement : {Arrangement::Columns, Arrangement::Rows}) {
            const Engine::Vector2 own = TableFor(contract, arrangement).Root().box.Size();
            size = {std::max(size.x, own.x), std::max(size.y, own.y)};
        }
    }
    return size;
}

// The Columns caption decides even while the panel stands in rows, so the answer depends on the
// scale alone. The comparison is strict: a caption of 18 units at scale 0.5 comes out at 9 and
// keeps Columns, at 0.4 it comes out at 7.2 and gives Rows.
PlayerInfo::Arrangement PlayerInfo::ArrangementFor(float screenScale) {
    const int caption = PlayerInfoLayout::kTable.Part(Id::DeadwoodCaption).fontSize;
    return caption * screenScale < kSmallestCaptionPixels ? Arrangement::Rows : Arrangement::Columns;
}

void PlayerInfo::Update() {
    const Arrangement wanted = ArrangementFor(Object()->LossyScale().x);
    if (wanted != arrangement) Arrange(wanted);
}

void PlayerInfo::Arrange(Arrangement value) {
    arrangement = value;
    const LayoutTable<Id>& table = TableFor(contract, value);
    Engine::GameObject* root = Object();
    root->SetSize(table.Root().box.Size());
    for (const LayoutPart<Id>& part : table.Parts()) {
        // The root keeps the centre Make gave it; only its size follows the table.
        if (part.id == table.Root().id) continue;
        // Parts are matched by name because the objects were built from the Columns table: a part
        // of a Rows table is moved only if it bears the same name.
        Engine::GameObject* object = root->FindInChildren(part.name);
        if (!object) continue;
        object->SetLocalPosition({part.box.centerX, part.box.centerY, 0});
        object->SetSize(part.box.Size());
        if (auto* label = object->GetComponent<Engine::TextLabel>()) {
            label->SetFontSize(part.fontSize);
            // Undoes the Left and Right set below for Rows, which would otherwise remain after a
            // return to Columns.
            label->SetAlignment(Engine::TextAlignment::Center);
        }
    }
    if (value == Arrangement::Rows) {
        // Each caption at the start of its line, its figure at the end; the captions share
        // the largest size at which the longest fits.
        std::vector<Engine::TextLabel*> captions;
        for (Id id : {Id::MeldCaption, Id::DeadwoodCaption}) {
            if (Engine::TextLabel* caption = LabelOf(root, id, table)) captions.push_back(caption);
        }
        LabelFit::ShareOneSize(captions, table.Part(Id::DeadwoodCaption).fontSize);
        for (Engine::TextLabel* caption : captions) caption->SetAlignment(Engine::TextAlignment::Left);
        for (Engine::TextLabel* figure : {meldLabel, deadwoodLabel}) {
            if (figure) figure->SetAlignment(Engine::TextAlignment::Right);
        }
    }
    // The panel is small on the table (smaller still on a phone): its figures are as
    // large as their boxes allow.
    for (Engine::TextLabel* figure : {scoreLabel, meldLabel, deadwoodLabel}) {
        if (figure) {
            // Fitted to the widest figure, not the current number, so the type keeps its size as a
            // score grows from 5 to 120. It replaces the font size set in the first loop and reads
            // the boxes set there, so it has to come later.
            figure->SetFontSize(LabelFit::FigureSize(figure->Font(), figure->Object()->Size(), kWidestFigure));
        }
    }
    // The first loop moved the score to its box beside the goal; this centres it again when no
    // goal is shown.
    PlaceScore();
}
