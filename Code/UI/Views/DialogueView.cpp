/*
 * Plays a scripted conversation one message at a time, typing each out with its speaker's
 * portrait. BuildTemplate assembles the objects, OnPrepareView subscribes to the end of the entry
 * animation, and OnViewLoaded checks the script and sets up both portraits. Once the entry
 * animation completes, OnEntryComplete starts DialogueRoutine, which for each frame awaits
 * DialogueTextRoutine and then a tap, and closes the view after the last. Taps reach a running
 * reveal through m_SkipCurrentReveal, while the skip button stops the coroutines and closes at
 * once.
 */
#include "Code/UI/Views/DialogueView.h"

#include "Code/Graphics/DialoguePortraitArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/DialogueViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Backend/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
constexpr float PORTRAIT_SIZE = Graphics::DialoguePortraitArt::SIZE;
constexpr float BOX_HEIGHT = 400;
constexpr float BOX_BOTTOM = 120;

// "layout_entry": the text box rises into place and the conversation fades in over the scene.
std::shared_ptr<AnimatorController> EntryController() {
    // The curve names must match those BuildTemplate passes to BindFloat, or the curves drive
    // nothing. Alpha reaches 1 at 0.3 s while the rise from -260 to 0 lasts until 0.45 s, so the
    // box is fully visible before it settles.
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto entry = std::make_shared<AnimationClip>(Animation::DialogueViewAnimator::ENTRY_STATE, 0.45f, false);
    entry->Curve("", "m_LayoutAlpha", AnimationCurve::EaseInOut(0, 0, 0.3f, 1));
    entry->Curve("", "m_LayoutRise", AnimationCurve::EaseInOut(0, -260, 0.45f, 0));
    // The default exit's state: the conversation fades off the scene.
    auto exit = std::make_shared<AnimationClip>(UIViewAnimator::DefaultExitAnimationName, 0.2f, false);
    exit->Curve("", "m_LayoutAlpha", AnimationCurve::EaseInOut(0, 1, 0.2f, 0));
    // Idle has no clip, so it moves neither alpha nor position.
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({Animation::DialogueViewAnimator::ENTRY_STATE, entry, 1.0f});
    layer.states.push_back({UIViewAnimator::DefaultExitAnimationName, exit, 1.0f});
    return ctl;
}
} // namespace

DialogueView* DialogueView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    // The click target: a light veil over the whole screen, so a tap anywhere reaches the view.
    auto* veil = root.AddComponent<Engine::UI::Image>();
    veil->SetColor(Color::RGBA8(10, 24, 30, 110));
    auto* view = root.AddComponent<DialogueView>();

    RectTransform* layout = ViewKit::Box("Layout", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 1920});
    // The portraits' lower edge is at 120 + 400 - 40 = 480, while the text box ends at 520, so the
    // two overlap by 40 units.
    auto* portraits = ViewKit::Box("Portraits", layout, {0, 0}, {1, 0}, {0.5f, 0}, {0, BOX_BOTTOM + BOX_HEIGHT - 40},
                                   {0, PORTRAIT_SIZE});
    auto portrait = [&](const char* name, Vector2 anchor, float x) {
        auto* box = ViewKit::Box(name, portraits, anchor, anchor, {0.5f, 0}, {x, 0}, {PORTRAIT_SIZE, PORTRAIT_SIZE});
        auto* image = box->Owner().AddComponent<Engine::UI::Image>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // Hidden until ShowPortrait has a sprite to put in it.
        box->Owner().SetActive(false);
        return image;
    };
    // The pivot is at half width, so half a portrait plus 40 leaves a 40-unit gap to the left
    // edge; the negative offset mirrors this on the right.
    view->m_AvatarRendererPrimary = portrait("AvatarPrimary", {0, 0}, PORTRAIT_SIZE * 0.5f + 40);
    view->m_AvatarRendererSecondary = portrait("AvatarSecondary", {1, 0}, -PORTRAIT_SIZE * 0.5f - 40);

    auto* box = ViewKit::Box("TextBox", layout, {0, 0}, {1, 0}, {0.5f, 0}, {0, BOX_BOTTOM}, {-80, BOX_HEIGHT});
    // The box, its rim and its texts all refuse raycasts, so a tap on them falls through to the
    // veil instead of being swallowed.
    ViewKit::Panel(box, Palette::CARD_CREAM, 40, true)->SetRaycastTarget(false);
    auto* rim = ViewKit::Fill("Rim", box);
    rim->Stretch({14, 14}, {-14, -14});
    auto* inner = ViewKit::Panel(rim, Palette::CARD_CREAM_SHADE, 30, false);
    inner->SetRaycastTarget(false);
    auto* text = ViewKit::Fill("Label", box);
    text->Stretch({64, 56}, {-64, -56});
    view->m_DialogueLabel = ViewKit::Text(text, "", 46, Palette::TEXT_DARK, TextAnchor::UpperLeft, false);
    view->m_DialogueLabel->SetRichText(true);
    view->m_DialogueLabel->SetWordWrapping(true);
    view->m_DialogueLabel->SetRaycastTarget(false);
    auto* hint = ViewKit::Box("TapHint", box, {1, 0}, {1, 0}, {1, 0}, {-48, 26}, {300, 44});
    ViewKit::Text(hint, "tap to continue", 28, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleRight)->SetRaycastTarget(false);

    auto* skip = ViewKit::Box("SkipButton", rt, {1, 1}, {1, 1}, {1, 1}, {-40, -90}, {240, 110});
    ViewKit::OnClick(ViewKit::PillButton(skip, "SKIP", Palette::ACCENT_CORAL, 46), view,
                     &DialogueView::UIEvent_OnSkipButtonPressed);

    auto* animator = root.AddComponent<Animator>();
    // The bindings outlive this function, so they capture handles by value and check them on each
    // call in case the object is gone.
    Handle<CanvasGroup> g(group);
    Handle<RectTransform> l(layout);
    animator->BindFloat("m_LayoutAlpha", [g](float a) {
        if (auto* cg = g.Get()) cg->SetAlpha(a);
    });
    animator->BindFloat("m_LayoutRise", [l](float y) {
        if (auto* r = l.Get()) r->SetAnchoredPosition({0, y});
    });
    animator->SetController(EntryController());
    root.AddComponent<Animation::DialogueViewAnimator>();
    return view;
}

DialogueView* DialogueView::Create(std::shared_ptr<const Dialogue::DialogueScript> script) {
    // A null script is not caught here; OnViewLoaded throws on it.
    return UIViewController::CreateView<DialogueView, DialogueViewModel>(DialogueViewModel{std::move(script)});
}

float DialogueView::RevealStepDelay() const {
    // Falls back to the default for a zero or negative rate, which would otherwise give an
    // infinite or negative delay. A rate of 40 gives 0.025 s per character.
    const int rate = m_RevealCharactersPerSecond > 0 ? m_RevealCharactersPerSecond : DEFAULT_REVEAL_CHARACTERS_PER_SECOND;
    return 1.0f / static_cast<float>(rate);
}

void DialogueView::OnPrepareView() {
    if (m_DialogueLabel) m_DialogueLabel->SetText("");
    if (auto* animator = Owner().GetComponent<UIViewAnimator>())
        animator->OnEntryAnimationComplete.AddKeyed(this, [this] { OnEntryComplete(); });
}

void DialogueView::OnViewLoaded(const DialogueViewModel& model) {
    if (!model.Script)
        throw std::runtime_error("DialogueViewModel.Script instance is null.. DialogueView needs a valid DialogueScript "
                                 "to perform expected behaviour");
    m_Script = model.Script;
    const auto& frames = m_Script->Frames();
    // The first frame's actor is the primary for the whole script, so a script with no frames, or
    // no actor in its first, is refused.
    m_PrimaryActor = frames.empty() ? nullptr : frames.front().Actor();
    if (!m_PrimaryActor)
        throw std::runtime_error("DialogueViewModel.Script.Frames[0] doesn't have a DialogueActor assigned .. "
                                 "DialogueView needs a valid DialogueScript to perform expected behaviour");
    std::shared_ptr<Dialogue::DialogueActor> secondary;
    // Looks for the first actor other than the primary. Its sprite is set in advance but its image
    // stays hidden until that actor speaks.
    for (const auto& frame : frames)
        if (frame.Actor() && frame.Actor() != m_PrimaryActor) {
            secondary = frame.Actor();
            break;
        }
    ShowPortrait(m_AvatarRendererPrimary, m_PrimaryActor->Expression(0));
    if (m_AvatarRendererSecondary) {
        m_AvatarRendererSecondary->Owner().SetActive(false);
        if (secondary)
            if (const auto* expression = secondary->Expression(0))
                m_AvatarRendererSecondary->SetSprite(expression->ExpressionSprite);
    }
}

void DialogueView::OnViewUnloaded() {
    // Covers a view unloaded before its entry ended, whose callback would still hold this pointer.
    if (auto* animator = Owner().GetComponent<UIViewAnimator>()) animator->OnEntryAnimationComplete.RemoveAll(this);
}

// Shows the sprite, or hides the image when the expression or its sprite is null, so no stale
// portrait remains.
void DialogueView::ShowPortrait(Engine::UI::Image* image, const Dialogue::DialogueActor::ActorExpression* expression) {
    if (!image) return;
    if (!expression || !expression->ExpressionSprite) {
        image->Owner().SetActive(false);
        return;
    }
    image->SetSprite(expression->ExpressionSprite);
    image->Owner().SetActive(true);
}

void DialogueView::OnEntryComplete() {
    if (auto* animator = Owner().GetComponent<UIViewAnimator>()) animator->OnEntryAnimationComplete.RemoveAll(this);
    // m_Began lets the conversation start once only, even if the entry animation reports
    // completion again.
    if (m_Began || !m_Script) return;
    m_Began = true;
    StartCoroutine(DialogueRoutine(m_Script));
}

void DialogueView::UIEvent_OnSkipButtonPressed() {
    // Stopped first so that the dialogue routine cannot go on to show another frame or reach its
    // own Close.
    StopAllCoroutines();
    if (!Closing()) Close();
}

// Only raises a flag; DialogueTextRoutine acts on it at its next step, so the skip can lag the tap
// by up to one character delay.
void DialogueView::OnPointerClick(PointerEventData& /*e*/) { m_SkipCurrentReveal = true; }

// Takes the script by value so the coroutine holds its own reference, keeping the frames alive
// while it is suspended between taps.
Coroutine DialogueView::DialogueRoutine(std::shared_ptr<const Dialogue::DialogueScript> script) {
    co_await EndOfFrame{};
    Engine::UI::Image* previous = nullptr;
    for (const auto& frame : script->Frames()) {
        // Hide before show: when the same actor speaks twice, previous and image are the same
        // object, and the reverse order would leave it hidden.
        if (previous) previous->Owner().SetActive(false);
        // Every actor but the primary shares the secondary image, so a third speaker replaces the
        // second one's sprite there.
        Engine::UI::Image* image = frame.Actor() == m_PrimaryActor ? m_AvatarRendererPrimary : m_AvatarRendererSecondary;
        ShowPortrait(image, frame.ActorExpression());
        previous = image;
        co_await DialogueTextRoutine(frame.Message());
        co_await Engine::WaitUntil{[] { return Engine::Input::PrimaryReleasedThisFrame(); }}; // a completed tap anywhere
    }
    Close();
}

Coroutine DialogueView::DialogueTextRoutine(std::string text) {
    // Cleared for each message, so a tap made after the last reveal does not skip this one.
    m_SkipCurrentReveal = false;
    if (!m_DialogueLabel) co_return;
    m_DialogueLabel->SetText(text);
    // Read after SetText, since the count belongs to the new message.
    const int n = m_DialogueLabel->CharacterCount();
    const float delay = RevealStepDelay();
    const double origin = Time::TimeSinceSceneLoad();
    m_DialogueLabel->SetMaxVisibleCharacters(0);
    for (int k = 0;; ++k) {
        if (m_SkipCurrentReveal) {
            // A tap sooner than m_RevealSkipMinimum after the reveal began is dropped, and typing
            // carries on.
            if (Time::TimeSinceSceneLoad() - origin < m_RevealSkipMinimum) {
                m_SkipCurrentReveal = false;
            } else {
                m_DialogueLabel->SetMaxVisibleCharacters(n);
                co_await Engine::WaitUntil{[] { return Engine::Input::PrimaryReleasedThisFrame(); }}; // a completed tap anywhere
                co_return;
            }
        }
        // Shows 0, 1, 2 and so on up to n, then returns; with n = 3 that is four steps and three
        // delays. An empty message has n = 0, so the divisor is 1 and the routine ends on its
        // first pass.
        const int visible = k % (n + 1);
        m_DialogueLabel->SetMaxVisibleCharacters(visible);
        if (visible >= n) co_return;
        co_await WaitSeconds(delay);
    }
}

} // namespace Velmora::UI
