#pragma once
// DialogTemplates: the templates of the in-game dialogs and end screens, and the
// makers of the player panels, all laid out by DialogLayout and drawn with pictures of
// the game's own. Each template makes a new dialog under the owner's object: a full
// screen root that takes every touch (so the table beneath waits), fades with its
// opacity group and carries the dialog's component; its panel moves in and out with
// the root's Pop (the round-over notice: its Bump). The owner takes the component,
// subscribes to its completion event and destroys the root in the handler.
//
//   DialogTemplates templates;
//   Engine::GameObject* card = templates.ScoreCardTemplate(2).Instantiate(owner);
//   auto* scores = card->GetComponent<ScoreCardScene>();
//   scores->LoadGameProgress(board);
//   scores->DialogDone.Add([card] { Engine::GameObject::Destroy(card); /* next hand */ });
#include <functional>
#include <memory>

#include "dialogs/dialog_layout.h"
#include "engine/object_template.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
}
class DialogPictures;
class JokerButton;
class PlayerInfo;
class PlayerInfoNode;

class DialogTemplates {
public:
    DialogTemplates();

    /// RankMeldSelection: three fans with a button each.
    Engine::ObjectTemplate RankChoiceTemplate() const;
    /// SuitMeldSelection: two suit tiles, each a button.
    Engine::ObjectTemplate SuitChoiceTemplate() const;
    /// LayoffMeldSelection: two meld fans with a button each.
    Engine::ObjectTemplate LayoffChoiceTemplate() const;
    /// JokerIntroAlert.
    Engine::ObjectTemplate JokerIntroTemplate() const;
    /// RoundOverNotification: a banner that passes from the left to the right.
    Engine::ObjectTemplate RoundOverTemplate() const;
    /// ScoreCardScene with a column per player (2 or 3).
    Engine::ObjectTemplate ScoreCardTemplate(int playerCount) const;
    /// GameOverScene with a column per player, the result, the experience and the
    /// person's level bar; its level-up notice is LevelUpTemplate().
    Engine::ObjectTemplate GameOverTemplate(int playerCount) const;
    /// LevelUpAlert.
    Engine::ObjectTemplate LevelUpTemplate() const;
    /// ContractRoundNotification.
    Engine::ObjectTemplate ContractRoundTemplate() const;
    /// ContractIntroDialog.
    Engine::ObjectTemplate ContractIntroTemplate() const;
    /// DiscardInspectAlert.
    Engine::ObjectTemplate DiscardInspectTemplate() const;

    /// A player panel over `box` under `parent`; in the Contract mode it has no meld row.
    PlayerInfo* MakePlayerInfo(Engine::GameObject* parent, DialogLayout::Box box, Vantrel::GameMode mode) const;
    /// The person's header (name, level, bar, and with `balances` the coins and chips).
    PlayerInfoNode* MakePlayerHeader(Engine::GameObject* parent, DialogLayout::Box box, bool balances) const;
    /// The joker powerup button with its count; a tap plays ButtonTap and calls `onClick`.
    JokerButton* MakeJokerButton(Engine::GameObject* parent, DialogLayout::Box box, std::function<void()> onClick) const;

private:
    std::shared_ptr<DialogPictures> pictures;
};
