// The dialog that enters and leaves with Pop, the notice that bumps across the
// screen, and the buttons that bring them back.
#include "effects/bump.h"
#include "effects/pop.h"
#include "engine/canvas_group.h"
#include "gallery_layout.h"
#include "gallery_sections.h"

namespace GallerySections {
namespace {

using Engine::GameObject;

// The notice comes in from the left, rests, and leaves to the right.
constexpr float kNoticeTravel = 1300;
constexpr float kNoticeSeconds = 0.6f;
constexpr float kNoticeFadeSeconds = 0.4f;
constexpr float kNoticeRestSeconds = 2;
// The notice shows by itself once the dialog has come in (two fades at once would
// make for a slow frame), and again every so often.
constexpr double kFirstNoticeSeconds = 1;
constexpr double kNoticeEverySeconds = 7;

using GalleryLayout::Id;

GameObject* BuildDialog(const Context& context) {
    GameObject* dialog = context.objects[Id::Dialog];
    dialog->AddComponent<Engine::CanvasGroup>();
    auto* pop = dialog->AddComponent<Pop>();
    pop->scrollInDirection = Pop::ScrollDirections::Down;
    pop->scrollOutDirection = Pop::ScrollDirections::Up;
    // Once it has left, the dialog waits out of sight until it is asked for again.
    pop->bumpOutComplete.Add([dialog] { dialog->SetActive(false); });
    AddShadow(context, dialog);
    context.objects.Button(Id::DialogClose)->OnClick().Add([pop] {
        if (!pop->Busy()) pop->BumpOut();
    });
    return dialog;
}

// The notice is made once; each showing activates it, which starts its Bump afresh,
// and the end of its exit puts it away again.
GameObject* BuildNotice(const Context& context) {
    GameObject* notice = context.objects[Id::Notice];
    // Hidden until Bump has placed it at its starting point.
    notice->AddComponent<Engine::CanvasGroup>(0.f);
    AddShadow(context, notice);
    auto* bump = notice->AddComponent<Bump>();
    bump->bump.BumpInOffset = {-kNoticeTravel, 0};
    bump->bump.BumpOutOffset = {kNoticeTravel, 0};
    bump->bump.BumpSpeed = kNoticeSeconds;
    bump->bump.FadeIn = kNoticeFadeSeconds;
    bump->bump.FadeOut = kNoticeFadeSeconds;
    bump->bump.BumpPause = kNoticeRestSeconds;
    bump->bump.BumpOutComplete.Add([notice] { notice->SetActive(false); });
    notice->SetActive(false);
    return notice;
}

void ShowNotice(GameObject* notice) {
    // A notice on its way finishes first.
    if (!notice->ActiveSelf()) notice->SetActive(true);
}

// Brings the notice by itself now and then, so that the gallery shows Bump without a tap.
class NoticeTimer : public Engine::Component {
public:
    explicit NoticeTimer(GameObject* notice) : notice(notice->Handle()) {}
    void Start() override { StartSequence(Repeat()); }

private:
    Platform::Sequence Repeat() {
        co_await Platform::WaitForSeconds(kFirstNoticeSeconds);
        while (auto shown = notice.lock()) {
            ShowNotice(shown.get());
            shown.reset();
            co_await Platform::WaitForSeconds(kNoticeEverySeconds);
        }
    }
    std::weak_ptr<GameObject> notice;
};

}  // namespace

void BuildDialogAndNotice(const Context& context) {
    GameObject* dialog = BuildDialog(context);
    GameObject* notice = BuildNotice(context);
    context.objects.Button(Id::DialogButton)->OnClick().Add([dialog] {
        // Activation starts the entry again.
        if (!dialog->ActiveSelf()) dialog->SetActive(true);
    });
    context.objects.Button(Id::NoticeButton)->OnClick().Add([notice] { ShowNotice(notice); });
    GameObject::Create("Notice timer", context.canvas)->AddComponent<NoticeTimer>(notice);
}

}  // namespace GallerySections
