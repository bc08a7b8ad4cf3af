// The dialog that enters and leaves with Pop, the notice that bumps across the
// screen, and the buttons that bring them back.
#include "effects/bump.h"
#include "effects/pop.h"
#include "engine/canvas_group.h"
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "gallery_widgets.h"

namespace GallerySections {
namespace {

using Engine::GameObject;

// The notice comes in from the left, rests, and leaves to the right.
constexpr float kNoticeTravel = 1300;
constexpr float kNoticeSeconds = 0.6f;
constexpr float kNoticeFadeSeconds = 0.4f;
constexpr float kNoticeRestSeconds = 2;
// A notice shows by itself this long after the gallery opens, and again every so often.
constexpr double kFirstNoticeSeconds = 0.2;
constexpr double kNoticeEverySeconds = 7;

GameObject* BuildDialog(const Context& context) {
    using namespace GalleryLayout;
    GameObject* dialog = GalleryWidgets::MakePanel("Dialog", context.canvas,
                                                   {kDialogPanel.centerX, kDialogPanel.centerY, kDialogPanel.width,
                                                    kDialogPanel.height},
                                                   kDialogColor);
    dialog->AddComponent<Engine::CanvasGroup>();
    auto* pop = dialog->AddComponent<Pop>();
    pop->scrollInDirection = Pop::ScrollDirections::Down;
    pop->scrollOutDirection = Pop::ScrollDirections::Up;
    // Once it has left, the dialog waits out of sight until it is asked for again.
    pop->bumpOutComplete.Add([dialog] { dialog->SetActive(false); });
    AddShadow(context, dialog);

    GalleryWidgets::MakeLabel("Title", dialog, "Pop", 36, {0, 140, kDialogPanel.width, 50});
    auto* text = GalleryWidgets::MakeLabel("Text", dialog,
                                           "This dialog slid in with Pop. Close it and it slides out again; "
                                           "\"Dialog\" brings it back.",
                                           26, {0, 30, kDialogPanel.width - 80, 130});
    text->SetWrap(true);
    GalleryWidgets::MakeButton("Close", dialog, {0, -130}, [pop] {
        if (!pop->Busy()) pop->BumpOut();
    });
    return dialog;
}

void ShowNotice(const Context& context) {
    using namespace GalleryLayout;
    GameObject* notice = GalleryWidgets::MakePanel("Notice", context.canvas, kNotice, kNoticeColor);
    // Hidden until Bump has placed it at its starting point.
    notice->AddComponent<Engine::CanvasGroup>(0.f);
    GalleryWidgets::MakeLabel("Text", notice, "Bump: a notice passes by", 30, {0, 0, kNotice.width, kNotice.height});
    auto* bump = notice->AddComponent<Bump>();
    bump->bump.BumpInOffset = {-kNoticeTravel, 0};
    bump->bump.BumpOutOffset = {kNoticeTravel, 0};
    bump->bump.BumpSpeed = kNoticeSeconds;
    bump->bump.FadeIn = kNoticeFadeSeconds;
    bump->bump.FadeOut = kNoticeFadeSeconds;
    bump->bump.BumpPause = kNoticeRestSeconds;
    bump->bump.DeleteMe = true;
}

// Brings a notice by itself now and then, so that the gallery shows Bump without a tap.
class NoticeTimer : public Engine::Component {
public:
    explicit NoticeTimer(const Context& context) : context(context) {}
    void Start() override { StartSequence(Repeat()); }

private:
    Platform::Sequence Repeat() {
        co_await Platform::WaitForSeconds(kFirstNoticeSeconds);
        while (true) {
            ShowNotice(context);
            co_await Platform::WaitForSeconds(kNoticeEverySeconds);
        }
    }
    Context context;
};

}  // namespace

void BuildDialogAndNotice(const Context& context) {
    using namespace GalleryLayout;
    GameObject* dialog = BuildDialog(context);
    GalleryWidgets::MakeButton("Dialog", context.canvas, {-800, kControlRowY}, [dialog] {
        // Activation starts the entry again.
        if (!dialog->ActiveSelf()) dialog->SetActive(true);
    });
    GalleryWidgets::MakeButton("Notice", context.canvas, {-610, kControlRowY},
                               [context] { ShowNotice(context); });
    GameObject::Create("Notice timer", context.canvas)->AddComponent<NoticeTimer>(context);
}

}  // namespace GallerySections
