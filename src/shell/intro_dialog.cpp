/*
 * Turns taps, swipes and the back key into page turns or the closing of the dialog. Template fills
 * pages and pageDots and shows the first page; after that the drag handlers add up a gesture's
 * path, and OnEndDrag decides between tap and swipe. Both lead to NextPage or PreviousPage, which
 * hide the current page, move currentPage and let ShowPage bring in the new one. Once touchEnabled
 * is cleared, the pointer handlers ignore input while the dialog leaves.
 */
#include "shell/intro_dialog.h"

#include <cmath>

#include "cards/card_collection.h"
#include "dialogs/dialog_look.h"
#include "dialogs/theme_shades.h"
#include "dialogs/meld_choice_fans.h"
#include "effects/bump.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_mask.h"
#include "services/sound_manager.h"
#include "shell/intro_layout.h"
#include "widgets/dialog_template.h"

namespace {

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void IntroDialog::ShowFirstPage() {
    for (Engine::GameObject* page : pages) page->SetActive(false);
    currentPage = 0;
    // Direction 0 makes the entry offset zero, so the first page comes from neither side.
    ShowPage(0, 0);
}

void IntroDialog::Start() { rectTransform = Object()->Parent(); }

void IntroDialog::PlayButtonTap() { SoundManager::PlaySound(Sounds::ButtonTap); }

void IntroDialog::BackKeyPressed() {
    touchEnabled = false;
    Close();
}

void IntroDialog::ShowPage(int index, float direction) {
    // Also covers an empty page list, for which even index 0 is out of range.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    Engine::GameObject* page = pages[index];
    // With pageOffset 5, a turn forward gives x = 5 and a turn back x = -5. It is set before the
    // activation, so the page already has its side when it becomes active.
    if (auto* bump = page->GetComponent<Bump>()) bump->bump.BumpInOffset = {direction * pageOffset, 0};
    page->SetActive(true);
    const Engine::Color otherPages = ThemeShades::Current().band;
    for (std::size_t dot = 0; dot < pageDots.size(); ++dot) {
        if (auto* graphic = pageDots[dot]->GetComponent<Engine::Graphic>()) {
            graphic->SetColor(static_cast<int>(dot) == index ? DialogLook::kGold : otherPages);
        }
    }
}

void IntroDialog::NextPage() {
    PlayButtonTap();
    if (pages.empty()) return;
    pages[currentPage]->SetActive(false);
    // With five pages, currentPage 4 gives 4 + 1 >= 5, which closes the dialog and leaves
    // currentPage as it is.
    if (currentPage + 1 >= static_cast<int>(pages.size())) {
        // Past the last page: the introduction leaves, and no touch counts any more.
        touchEnabled = false;
        Close();
        return;
    }
    ++currentPage;
    ShowPage(currentPage, 1);
}

void IntroDialog::PreviousPage() {
    // On the first page a swipe back does nothing, not even a sound. An empty list stops here too,
    // since currentPage then stays 0.
    if (currentPage == 0) return;
    PlayButtonTap();
    pages[currentPage]->SetActive(false);
    --currentPage;
    ShowPage(currentPage, -1);
}

Engine::Vector2 IntroDialog::Measured(Engine::Vector2 screenPosition) const {
    // Without a parent, or before Start, positions stay in screen space. Otherwise the drag
    // thresholds count in the parent's units: under a parent scaled by 0.5, a drag of 60 on the
    // screen measures 120.
    if (!rectTransform) return screenPosition;
    return rectTransform->LocalToWorld().Inverse().Apply(screenPosition);
}

bool IntroDialog::HandlesPointer(Engine::PointerEventKind kind) const {
    using Kind = Engine::PointerEventKind;
    return kind == Kind::Click || kind == Kind::BeginDrag || kind == Kind::Drag || kind == Kind::EndDrag;
}

void IntroDialog::OnPointerClick(const Engine::PointerEventData&) {
    // A click during a drag is left to OnEndDrag, so that one gesture cannot turn two pages.
    if (!touchEnabled || isPointerPressed) return;
    NextPage();
}

void IntroDialog::OnBeginDrag(const Engine::PointerEventData& data) {
    if (!touchEnabled) return;
    // The drag is measured from the press, so that its whole path counts.
    pointerId = data.pointerId;
    startLocation = Measured(data.pressPosition);
    prevLocation = startLocation;
    moveDelta = 0;
    isPointerPressed = true;
    OnDrag(data);
}

void IntroDialog::OnDrag(const Engine::PointerEventData& data) {
    if (!touchEnabled || !isPointerPressed || data.pointerId != pointerId) return;
    const Engine::Vector2 location = Measured(data.position);
    moveDelta += Distance(prevLocation, location);
    prevLocation = location;
}

void IntroDialog::OnEndDrag(const Engine::PointerEventData& data) {
    if (!touchEnabled || !isPointerPressed || data.pointerId != pointerId) return;
    OnDrag(data);
    // Cleared before the tap is passed on, because OnPointerClick refuses while it is set.
    isPointerPressed = false;
    // moveDelta is the path length, not the net distance: 20 right and 20 back make 40, so this is
    // no tap, and the net swipe of 0 turns no page either.
    if (moveDelta < kDragThreshold) {
        OnPointerClick(data);
        return;
    }
    const float swipe = prevLocation.x - startLocation.x;
    if (swipe > kPageDragThreshold) {
        PreviousPage();
    } else if (swipe < -kPageDragThreshold) {
        NextPage();
    }
}

Engine::ObjectTemplate IntroDialog::Template() {
    using IntroLayout::Id;
    return DialogTemplate::Make<IntroDialog, Id>(
        "IntroDialog", IntroLayout::kTable, [](IntroDialog& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(IntroLayout::kTable, objects);
            // Pages slide in within their window and nowhere else.
            Engine::GameObject* window = objects[Id::Window];
            window->AddComponent<Engine::RectMask>();
            for (Id id : IntroLayout::kPages) {
                Engine::GameObject* page = objects[id];
                auto* bump = page->AddComponent<Bump>();
                bump->bump.SourceScene = window;
                bump->bump.BumpSpeed = IntroLayout::kSlideSeconds;
                dialog.pages.push_back(page);
            }
            for (Id id : IntroLayout::kDots) dialog.pageDots.push_back(objects[id]);
            // The example melds, laid out by the card factory of the scene.
            const std::pair<Id, const char*> examples[] = {{Id::SetExample, IntroLayout::kSetCards},
                                                           {Id::RunExample, IntroLayout::kRunCards},
                                                           {Id::JokerExample, IntroLayout::kJokerCards}};
            for (const auto& [anchor, cards] : examples) {
                DialogLook::AddFan(objects[anchor], IntroLayout::kCardScale, IntroLayout::kCardSpacing);
                MeldChoiceFans fan;
                fan.Bind({objects[anchor]});
                fan.Show(0, CardLibrary::CardCollection(cards));
            }
            // Comes last because it needs both lists filled.
            dialog.ShowFirstPage();
        });
}
