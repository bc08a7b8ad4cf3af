/*
 * Builds the instructions dialog from its layout table and shows one page of text at a time in a
 * scrolling view. A tab's click ends in ShowTab, which makes a new label, measures its wrapped
 * text and sizes the content to it. Start must run before the first ShowTab, because it notes the
 * height of the view-sized content that later pages may not fall below.
 */
#include "shell/instructions_dialog.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"
#include "engine/scroll_view.h"
#include "engine/text_label.h"
#include "shell/instructions_layout.h"
#include "widgets/dialog_template.h"

namespace {
constexpr int kPageFontSize = 30;
// Room between the text and the view's edges.
constexpr float kPageMargin = 30;
}  // namespace

Engine::ObjectTemplate InstructionsDialog::Template() {
    using InstructionsLayout::Id;
    return DialogTemplate::Make<InstructionsDialog, Id>(
        "InstructionsDialog", InstructionsLayout::kTable,
        [](InstructionsDialog& dialog, const LayoutObjects<Id>& objects) {
            DialogLook::FinishInTheme(InstructionsLayout::kTable, objects);
            // ShowTab uses the number of the InstructionsType as an index into this list, so the
            // marks must stand in the order of that enum.
            dialog.selectedImages = {objects[Id::OverviewMark], objects[Id::GamePlayMark], objects[Id::ScoringMark],
                                     objects[Id::CreditsMark]};
            Engine::GameObject* viewport = objects[Id::Viewport];
            viewport->AddComponent<Engine::RectMask>();
            // The whole view takes the drag, between the lines of text too.
            viewport->AddComponent<Engine::HitArea>();
            dialog.scrollRect = viewport->AddComponent<Engine::ScrollView>();
            dialog.scrollRect->SetHorizontal(false);
            dialog.scrollRect->SetVertical(true);
            dialog.contentPage = objects[Id::Content];
            dialog.scrollRect->SetContent(dialog.contentPage);
            objects.OnClick(Id::OverviewTab, [&dialog] { dialog.OverviewSelected(); });
            objects.OnClick(Id::GamePlayTab, [&dialog] { dialog.GamePlaySelected(); });
            objects.OnClick(Id::ScoringTab, [&dialog] { dialog.ScoringSelected(); });
            objects.OnClick(Id::CreditsTab, [&dialog] { dialog.CreditsSelected(); });
            objects.OnClick(Id::CloseButton, [&dialog] { dialog.DismissSelected(); });
        });
}

void InstructionsDialog::Start() {
    // Read before ShowTab changes the content's height. With the layout's box this is 620.
    initialSize = contentPage ? contentPage->Size().y : 0;
    ShowTab(InstructionsType::Overview);
}

void InstructionsDialog::ShowTab(InstructionsType type) {
    if (!contentPage) return;
    shown = type;
    // The old page goes first, since the pointer to it is overwritten below.
    Engine::GameObject::Destroy(activePage);
    for (std::size_t i = 0; i < selectedImages.size(); ++i) {
        if (selectedImages[i]) selectedImages[i]->SetActive(i == static_cast<std::size_t>(type));
    }
    const float width = contentPage->Size().x;
    activePage = Engine::GameObject::Create("Page", contentPage);
    // The width has to be set before the text is measured, because it decides where lines wrap:
    // 1380 less two margins of 30 gives 1320. The height is provisional.
    activePage->SetSize({width - 2 * kPageMargin, initialSize});
    auto* text = activePage->AddComponent<Engine::TextLabel>(InstructionsText::Page(type), kPageFontSize);
    text->SetWrap(true);
    text->SetAlignment(Engine::TextAlignment::Left);
    // The page is as tall as its text, and the content as tall as the page or the view.
    const float pageHeight = text->RenderedSize().y + 2 * kPageMargin;
    // A text 900 high makes a page and content of 960, while one 400 high needs 460 and gets the
    // view's 620.
    const float contentHeight = std::max(initialSize, pageHeight);
    activePage->SetSize({width - 2 * kPageMargin, contentHeight - 2 * kPageMargin});
    activePage->SetLocalPosition({0, 0, 0});
    contentPage->SetSize({width, contentHeight});
    // The top of the content at the top of the view.
    const float viewHeight = contentPage->Parent()->Size().y;
    // Positions are centres, so taller content has to move down for its top edge to meet the
    // view's. In a view of 620, content of 960 goes to 310 - 480 = -170, and its top lies at -170
    // + 480 = 310, the view's top edge.
    contentPage->SetLocalPosition({0, viewHeight / 2 - contentHeight / 2, 0});
}
