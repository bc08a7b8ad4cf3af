#include "dialogs/player_info.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/panel_layouts.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "rules/player.h"
#include "widgets/label_fit.h"
#include "widgets/widget_factory.h"

namespace {

// As wide as a figure of the panel grows: a total or a deadwood of three digits and a sign.
constexpr const char* kWidestFigure = "-888";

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

void PlayerInfo::PlaceScore() {
    if (!scoreLabel) return;
    const bool goalShown = goalLabel && !goalLabel->Text().empty();
    Engine::Vector3 at = scoreLabel->Object()->LocalPosition();
    at.x = goalShown ? PlayerInfoLayout::kTable.Part(PlayerInfoLayout::Id::Score).box.centerX : 0;
    scoreLabel->Object()->SetLocalPosition(at);
}

void PlayerInfo::SetCurrent(bool value) {
    current = value;
    if (highlight) highlight->SetActive(value);
}

PlayerInfo* PlayerInfo::Make(Engine::GameObject* parent, Engine::Vector2 centre, Vantrel::GameMode mode) {
    using PlayerInfoLayout::Id;
    const bool contract = mode == Vantrel::GameMode::Contract;
    const LayoutTable<Id>& table = contract ? PlayerInfoLayout::kContractTable : PlayerInfoLayout::kTable;
    LayoutObjects<Id> objects = BuildLayout(table, parent);
    Engine::GameObject* root = objects.Root();
    root->SetLocalPosition({centre.x, centre.y, 0});
    auto* info = root->AddComponent<PlayerInfo>();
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
    // The panel is small on the table (smaller still on a phone): its figures are as
    // large as their boxes allow.
    for (Engine::TextLabel* figure : {info->scoreLabel, info->meldLabel, info->deadwoodLabel}) {
        if (figure) {
            figure->SetFontSize(LabelFit::FigureSize(figure->Font(), figure->Object()->Size(), kWidestFigure));
        }
    }
    info->PlaceScore();
    return info;
}
