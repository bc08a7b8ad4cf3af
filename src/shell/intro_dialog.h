#pragma once
// IntroDialog: the game's introduction, a few pages the person leafs through. A tap (or
// a drag shorter than kDragThreshold) turns to the next page, a swipe of more than
// kPageDragThreshold to the left the next, to the right the previous; each new page
// slides in from the side it comes from, with the tap sound. A turn past the last page
// (or the back key) closes it with its Pop; further touches are ignored, and DialogDone
// is raised once it has left. The game table opens it before the first tutorial game.
#include <vector>

#include "engine/math_types.h"
#include "engine/object_template.h"
#include "engine/pointer_handler.h"
#include "widgets/simple_dialog.h"

namespace Engine {
class GameObject;
}

class IntroDialog : public SimpleDialog, public Engine::PointerHandler {
public:
    /// Path length below which a drag counts as a tap.
    static constexpr float kDragThreshold = 30;
    /// Horizontal distance of a swipe that turns a page.
    static constexpr float kPageDragThreshold = 100;

    // Template values.
    /// The pages, in reading order.
    std::vector<Engine::GameObject*> pages;
    /// A dot per page; the current page's is lit.
    std::vector<Engine::GameObject*> pageDots;
    /// The sign of the entry offset of a page's Bump: from the right or from the left.
    float pageOffset = 5;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();

    int CurrentPage() const { return currentPage; }
    bool TouchEnabled() const { return touchEnabled; }
    /// Hides every page and shows the first (the template's last step).
    void ShowFirstPage();
    /// The button sound of a page turn.
    void PlayButtonTap();
    void BackKeyPressed() override;

    bool HandlesPointer(Engine::PointerEventKind kind) const override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

    void Start() override;

private:
    void NextPage();
    void PreviousPage();
    /// Shows page `index`, entering from the right (`direction` 1) or the left (-1).
    void ShowPage(int index, float direction);
    /// A screen position in the space of `rectTransform`.
    Engine::Vector2 Measured(Engine::Vector2 screenPosition) const;

    int currentPage = 0;
    /// Where pointer positions are measured: the dialog's parent.
    Engine::GameObject* rectTransform = nullptr;
    bool touchEnabled = true;
    bool isPointerPressed = false;
    int pointerId = 0;
    Engine::Vector2 startLocation;
    Engine::Vector2 prevLocation;
    float moveDelta = 0;
};
