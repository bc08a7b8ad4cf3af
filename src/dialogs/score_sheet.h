#pragma once
// ScoreSheet: builds the score sheet's grid (by ScoreSheetLayout) on a paper panel: the
// header band with a column per player, the rows of hands and the band of totals, and
// hands the labels to the score card that fills them.
namespace Engine {
class GameObject;
}
class ScoreCardScene;

class ScoreSheet {
public:
    /// The grid for `playerCount` players (2 or 3) on `sheet`, its labels in `card`.
    static void Build(Engine::GameObject* sheet, int playerCount, ScoreCardScene& card);
};
