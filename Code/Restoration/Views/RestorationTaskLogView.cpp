/*
 * Lays out the task log and runs a purchase from the press to the refreshed list. OnEntryPressed
 * checks and withdraws the cost, the animator flies the tokens, OnWithdrawn plays the task or
 * marks it complete, and UpdateTasks then adds rows for newly available tasks. m_InvokedTaskEntry
 * is set from the press until UpdateTasks is started and blocks a second press, while
 * m_TaskUpdateCompleted tells AwaitTaskUpdate when the list has settled. The purchase callbacks
 * reach the view through handles, because it can be gone before a step ends.
 */
#include "Code/Restoration/Views/RestorationTaskLogView.h"

#include <algorithm>

#include "Code/Data/BalanceData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Service/Analytics/AnalyticsEvents/MetaTaskCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/MetaTaskUnlockedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Code/Restoration/Views/RestorationAreaProgressRendererAnimator.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationTaskLogViewAnimator.h"
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
using Restoration::RestorationProgression;
namespace Palette = Graphics::Palette;

namespace {

// Row height and gap together are the step between rows: LayoutEntries puts three rows at y 0,
// -194 and -388.
constexpr float ROW_HEIGHT = 170;
constexpr float ROW_SPACING = 24;

// Distance, duration and curve are the same for every part, so the parts move in step and differ
// only in direction.
Elements::UIHideableElement* Hideable(RectTransform* rt, Vector3 direction) {
    auto* h = rt->Owner().AddComponent<Elements::UIHideableElement>();
    h->m_HideDirection = direction;
    h->m_HideDistance = 1600;
    h->m_PositioningDuration = 0.35f;
    h->m_PositioningInterpolation = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return h;
}

} // namespace

// Builds the hierarchy first and wires the components last, since the view and its animator need
// pointers to the finished parts. The view, its animator, the token path and the canvas group all
// sit on the root, where OnCreate looks up the animator and the group.
RestorationTaskLogView* RestorationTaskLogView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    auto* panel = ViewKit::Centred("Panel", rt, {0, -60}, {960, 1300});
    ViewKit::Panel(panel, Palette::PANEL, 48, true);
    auto* header = ViewKit::Box("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170});
    ViewKit::Panel(header, Palette::PANEL_DARK, 48, false)->SetRaycastTarget(false);
    auto* titleRt = ViewKit::Box("Title", header, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-300, 0});
    Label* title = ViewKit::Text(titleRt, "Restoration", 64, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    // OnViewLoaded finds this label by the name "AreaName" to write the current area's name into
    // it; "Restoration" stays when there is no current area.
    title->Owner().SetName("AreaName");

    auto* closeRt = ViewKit::Box("Close", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-62, -85}, {104, 104});
    auto* closeImage = closeRt->Owner().AddComponent<Engine::UI::Image>();
    closeImage->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_CORAL, IconKind::Close));
    auto* closeButton = closeRt->Owner().AddComponent<Button>();
    closeButton->SetTargetGraphic(closeImage);

    // The balance: a chip at the header's left whose token icon is where the flight starts.
    auto* chip = ViewKit::Box("Tokens", panel, {0, 1}, {0, 1}, {0, 0.5f}, {30, -85}, {210, 100});
    ViewKit::Panel(chip, Color{0.02f, 0.14f, 0.16f, 0.62f}, 50, false)->SetRaycastTarget(false);
    auto* tokenIconRt = ViewKit::Box("Icon", chip, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {48, 0}, {78, 78});
    auto* tokenIcon = tokenIconRt->Owner().AddComponent<Engine::UI::Image>();
    tokenIcon->SetSprite(Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    tokenIcon->SetPreserveAspect(true);
    tokenIcon->SetRaycastTarget(false);
    auto* valueRt = ViewKit::Box("Value", chip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-100, 0});
    Label* value = ViewKit::Text(valueRt, "0", 50, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* balance = chip->Owner().AddComponent<Elements::RestorationTokenBalanceLabel>();
    balance->m_LabelBalance = value;
    // OnEntryPressed reads this icon's position as the start of the token flight, and falls back
    // to the label's own position without it.
    balance->m_ParticleTarget = tokenIconRt;

    auto* progress = RestorationAreaProgressRenderer::Build(panel);
    auto* subtitleRt = ViewKit::Box("Subtitle", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -320}, {-100, 60});
    ViewKit::Text(subtitleRt, "Spend the tokens you win in levels", 38, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);

    auto* entries = ViewKit::Box("Entries", panel, {0, 0}, {1, 1}, {0.5f, 1}, {0, -400}, {0, -440});
    entries->SetPivot({0.5f, 1});
    // The template row is a child of the same layout as the real rows, so code that walks the
    // children has to skip it, as LayoutEntries and UpdateTasks do.
    auto* entryTemplate = RestorationTaskLogViewTaskEntry::Build(entries);
    auto* emptyRt = ViewKit::Box("Empty", entries, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 200});
    ViewKit::Text(emptyRt, "Everything here is restored!", 46, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    // Hidden until there is nothing to buy. OnViewLoaded and UpdateTasks look it up by the name
    // "Empty" directly under the entries, so name and parent must stay as they are.
    emptyRt->Owner().SetActive(false);
    // The gift's reward preview hangs down over the subtitle and the task rows: the bar is drawn after them.
    progress->Owner().SetAsLastSibling();

    // The flying tokens get their own layer, created after the panel so that it draws over it. Its
    // canvas group lets presses through to the rows and buttons below.
    auto* tokens = ViewKit::Fill("Tokens (flying)", rt);
    for (auto* r : {tokens}) r->Owner().AddComponent<CanvasGroup>()->blocksRaycasts = false;

    ViewKit::AddDialogAnimation(root, *group, "Panel");
    auto* view = root.AddComponent<RestorationTaskLogView>();
    auto* animator = root.AddComponent<RestorationTaskLogViewAnimator>();
    auto* path = root.AddComponent<Animation::UIBezier>();
    animator->m_TokenPath = path;
    animator->m_TokenParent = &tokens->Owner();
    // Makes one token per call, inactive at first: the animator places it at the path's start
    // before its flight routine switches it on, so it doesn't flash in the middle of the screen.
    animator->m_TokenTemplate = [](SceneObject* parent) {
        auto* token = RectTransform::Create("Token", parent);
        token->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        token->SetSizeDelta({86, 86});
        auto* image = token->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
        image->SetRaycastTarget(false);
        token->Owner().SetActive(false);
        return &token->Owner();
    };
    // These are the parts that FullOverride hides when another view takes the space: the close
    // button, balance chip and progress bar go up, the list goes down.
    animator->m_Hideables = {Hideable(closeRt, {0, 1, 0}), Hideable(chip, {0, 1, 0}),
                             Hideable(progress->Owner().GetComponent<RectTransform>(), {0, 1, 0}), Hideable(entries, {0, -1, 0})};

    view->m_EntryTemplate = entryTemplate;
    view->m_EntryLayout = entries;
    view->m_ChapterProgressRenderer = progress;
    view->m_TokenBalanceLabel = balance;
    view->m_TokenBalanceParent = chip;
    ViewKit::OnClick(closeButton, view, &RestorationTaskLogView::UIEvent_OnClosePressed);
    return view;
}

// Without a current area, or with one that has no task collection, an empty collection is passed,
// so the model's Tasks pointer is set either way.
RestorationTaskLogView* RestorationTaskLogView::Create() {
    const auto& area = RestorationProgression::CurrentArea();
    std::shared_ptr<const Restoration::Data::RestorationTaskCollection> tasks =
        area && area->m_RestorationTasks ? area->m_RestorationTasks : std::make_shared<Restoration::Data::RestorationTaskCollection>();
    return Create(RestorationProgression::Completed(), tasks);
}

RestorationTaskLogView* RestorationTaskLogView::Create(std::shared_ptr<const Restoration::Data::RestorationTaskCollection::Tasks> completed,
                                                       std::shared_ptr<const Restoration::Data::RestorationTaskCollection> tasks) {
    return UIViewController::CreateView<RestorationTaskLogView>(LogViewModel{std::move(tasks), std::move(completed)});
}

// The template already adds the group, so adding one here is only a fallback. A missing animator
// is logged but not fatal: later steps check for it and go on without the animation.
void RestorationTaskLogView::OnCreate() {
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    m_ViewCanvasGroup = group;
    m_ViewAnimator = Owner().GetComponent<RestorationTaskLogViewAnimator>();
    if (!m_ViewAnimator.Get()) Log::Error("failed to resolved expected RestorationTaskLogViewAnimator component");
    if (m_EntryTemplate) m_EntryTemplate->Owner().SetActive(false);
}

// Asks the hub to make room before this view shows; the hub gets the view itself as the source of
// the request.
void RestorationTaskLogView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
}

// The animator is the component that answers requests for this view's space, with an Override for
// each kind of source. With no animator there is nothing to offer.
std::vector<Component*> RestorationTaskLogView::ViewSpaceOverrideCandidates() {
    if (auto* animator = m_ViewAnimator.Get()) return {animator};
    return {};
}

// A missing or destroyed canvas group counts as not interactable.
bool RestorationTaskLogView::Interactable() const {
    auto* group = m_ViewCanvasGroup.Get();
    return group && group->interactable;
}

void RestorationTaskLogView::OnViewLoaded(const LogViewModel& model) {
    for (auto* o : Owner().GetComponentsInChildren<Label>(true))
        if (o->Owner().Name() == "AreaName" && RestorationProgression::CurrentArea()) o->SetText(RestorationProgression::CurrentArea()->m_AreaName);
    m_Entries.clear();
    m_AvailableTasks.clear();
    // A missing collection and one with no available task end the same way: the empty notice is
    // shown and no rows are made.
    if (!model.Tasks || !model.Tasks->TryFetchAvailableTasks(model.Completed.get(), m_AvailableTasks)) {
        Log::Info("no available tasks");
        if (auto* empty = m_EntryLayout ? m_EntryLayout->Owner().FindChild("Empty") : nullptr) empty->SetActive(true);
        return;
    }
    for (auto& task : m_AvailableTasks) m_Entries.push_back(CreateEntry(task));
    LayoutEntries();
}

// Builds an active row for one task. The row reports presses through a handle, so it can't call
// into a destroyed view. Its animation starts disabled; the animator's update routine enables it
// when the row has a state to play.
RestorationTaskLogViewTaskEntry* RestorationTaskLogView::CreateEntry(const Restoration::Data::RestorationTaskPtr& task) {
    auto* row = RestorationTaskLogViewTaskEntry::Build(m_EntryLayout);
    row->Owner().SetActive(true);
    row->SetTask(task);
    Handle<RestorationTaskLogView> self(this);
    row->OnPressed = [self](RestorationTaskLogViewTaskEntry* r, Restoration::Data::RestorationTaskPtr t) {
        if (auto* view = self.Get()) view->OnEntryPressed(r, std::move(t));
    };
    row->SetEnableAnimation(false);
    return row;
}

// Inactive rows take no space, so a completed row leaves no gap once it has been switched off.
// That is why the animator calls this only after it has switched the old row off and the new ones
// on.
void RestorationTaskLogView::LayoutEntries() {
    if (!m_EntryLayout) return;
    float y = 0;
    for (auto* child : m_EntryLayout->Owner().Children()) {
        auto* row = child->GetComponent<RestorationTaskLogViewTaskEntry>();
        if (!row || !child->ActiveSelf() || row == m_EntryTemplate) continue;
        child->GetComponent<RectTransform>()->SetAnchoredPosition({0, -y});
        y += ROW_HEIGHT + ROW_SPACING;
    }
}

// Starts a purchase. The checks come before m_InvokedTaskEntry is set, so a refused press leaves
// the list usable. While that handle points to a live row, further presses are ignored, which
// keeps one purchase from overlapping another.
void RestorationTaskLogView::OnEntryPressed(RestorationTaskLogViewTaskEntry* row, Restoration::Data::RestorationTaskPtr task) {
    if (m_InvokedTaskEntry.Get() || !task || !row) return;
    if (!RestorationProgression::CanStartPurchase()) {
        // The notice that saving fails is up; the unsaved purchase's record is what gives its tokens back.
        Log::Warning("[Restoration] " + task->m_Title + " waits: the last purchase is not saved yet");
        return;
    }
    // Cleared for the new purchase, so that a flag left over from the previous one can't end a
    // wait early.
    m_TaskUpdateCompleted = false;
    if (!Data::BalanceData::CanWithdraw(Data::BalanceType::RestorationToken, task->m_Cost)) {
        RestorationExplanationView::Create();
        return;
    }
    m_InvokedTaskEntry = row;
    {
        // The tokens leave and the purchase is recorded together: a kill before the task completes gets
        // them back at the next start.
        Engine::Prefs::Transaction transaction;
        Data::BalanceData::WithdrawRestorationTokens(SOURCE, task->m_Cost);
        RestorationProgression::RecordPendingPurchase(task);
    }
    // Puts the cost back on the displayed number only, so that the animator can count it down by
    // one per token. A label showing 7 after a cost of 3 goes to 10, then 9, 8 and 7; the stored
    // balance isn't touched.
    if (m_TokenBalanceLabel) m_TokenBalanceLabel->SetRenderedBalance(m_TokenBalanceLabel->RenderedBalance() + task->m_Cost);
    const auto& area = RestorationProgression::CurrentArea();
    // Sent at the purchase, before the task is played. The balance it reports is the one left
    // after the withdrawal.
    Services::AnalyticsManager::LogEvent<Services::MetaTaskCompletedEvent>(Services::MetaTaskCompletedEventModel(
        area ? area->m_Identifier : "", area ? area->m_AreaName : "", task->m_UniqueIdentifier, task->m_Title, task->m_Cost,
        Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken)));
    if (auto* animator = m_ViewAnimator.Get()) {
        if (animator->m_TokenPath && m_TokenBalanceLabel) {
            const Vector3 a = m_TokenBalanceLabel->m_ParticleTarget.Get() ? m_TokenBalanceLabel->m_ParticleTarget.Get()->GetTransform().Position()
                                                                          : m_TokenBalanceLabel->GetTransform().Position();
            const Vector3 c = row->TokenPositionTarget();
            animator->m_TokenPath->SetAnchorA(a);
            // The middle anchor is the midpoint between icon and row, pushed by 260 in x and 120
            // in y to bend the flight. From (100, 800) to (500, 400) the midpoint is (300, 600)
            // and the anchor (560, 720). The end anchor is set by WithdrawTokensRoutine.
            animator->m_TokenPath->SetAnchorB({(a.x + c.x) * 0.5f + 260, (a.y + c.y) * 0.5f + 120, 0});
        }
        Handle<RestorationTaskLogView> self(this);
        StartCoroutine(animator->WithdrawTokensRoutine(m_TokenBalanceLabel, row, task->m_Cost, [self, task] {
            if (auto* view = self.Get()) view->OnWithdrawn(task);
        }));
    } else {
        OnWithdrawn(task);
    }
    // Input stays off through flight and playback. UpdateTasks turns it on again, unless the area
    // is complete.
    if (auto* group = m_ViewCanvasGroup.Get()) group->interactable = false;
}

// Runs when the tokens have been flown, or at once without an animator. It plays the task on the
// scene if there is one and otherwise completes it directly; both ways lead to UpdateTasks.
void RestorationTaskLogView::OnWithdrawn(Restoration::Data::RestorationTaskPtr task) {
    if (OnWithdrawAnimationComplete) OnWithdrawAnimationComplete();
    // Taken before the task is begun or marked complete, so that the loop at the end can tell
    // which tasks are new. With A and B before and B and C after, only C is logged as unlocked.
    const auto before = RestorationProgression::AvailableTasks();
    Restoration::Playback::RestorationScene* scene = nullptr;
    try {
        scene = Restoration::Playback::RestorationScene::Current();
    } catch (const std::exception& e) {
        // The exception stops here and scene stays null, which selects the branch without
        // playback. The tokens are already spent, so the purchase has to go on.
        Log::Warning(std::string("[Restoration] no scene to play the task on: ") + e.what());
    }
    // A copy, because m_InvokedTaskEntry is cleared while UpdateTasks still needs the row.
    Handle<RestorationTaskLogViewTaskEntry> invoked = m_InvokedTaskEntry;
    if (scene) {
        auto* routine = Restoration::Playback::RestorationPlaybackRoutine::Create(task, scene);
        m_PlaybackRoutine = routine;
        Handle<RestorationTaskLogView> self(this);
        // Subscribed before Begin, so that a playback which ends immediately is still noticed.
        routine->OnRoutineComplete.Add([self, invoked] {
            if (auto* view = self.Get()) {
                view->StartCoroutine(view->UpdateTasks(invoked));
                view->m_InvokedTaskEntry = {};
            }
        });
        routine->Begin();
    } else {
        // Nowhere to play it: the purchase still completes, the list moves on.
        RestorationProgression::MarkTaskComplete(task);
        StartCoroutine(UpdateTasks(invoked));
        m_InvokedTaskEntry = {};
    }
    const auto& area = RestorationProgression::CurrentArea();
    for (auto& now : RestorationProgression::AvailableTasks())
        if (std::find(before.begin(), before.end(), now) == before.end())
            Services::AnalyticsManager::LogEvent<Services::MetaTaskUnlockedEvent>(Services::MetaTaskUnlockedEventModel(
                area ? area->m_Identifier : "", area ? area->m_AreaName : "", now->m_UniqueIdentifier, now->m_Title, now->m_Cost));
}

// Compares the rows on screen with the tasks available now and adds rows only for the missing
// ones. If A and B are shown and completing A makes C available, B keeps its row and C gets a new
// one. The row of A is still active here; the animator closes it.
Coroutine RestorationTaskLogView::UpdateTasks(Handle<RestorationTaskLogViewTaskEntry> completed) {
    const LogViewModel& model = ViewModel();
    std::vector<Restoration::Data::RestorationTaskPtr> shown;
    for (auto* child : m_EntryLayout->Owner().Children())
        if (auto* row = child->GetComponent<RestorationTaskLogViewTaskEntry>(); row && child->ActiveSelf() && row != m_EntryTemplate)
            shown.push_back(row->Task());
    std::vector<RestorationTaskLogViewTaskEntry*> added;
    Restoration::Data::RestorationTaskCollection::Tasks available;
    if (model.Tasks && model.Tasks->TryFetchAvailableTasks(model.Completed.get(), available)) {
        for (auto& task : available)
            if (std::find(shown.begin(), shown.end(), task) == shown.end()) {
                auto* row = CreateEntry(task);
                // Hidden until the animator has closed the completed row, so the new row doesn't
                // appear beside it.
                row->Owner().SetActive(false);
                added.push_back(row);
            }
        m_AvailableTasks = available;
    }
    m_Entries = added;
    const int count = model.Completed ? static_cast<int>(model.Completed->size()) : 0;
    if (auto* progress = m_ChapterProgressRenderer) {
        // Expects the completed list to contain the finished task already: with 5 completed, the
        // bar is set to 4 and animated to 5.
        progress->SetTasksCompleted(count - 1);
        if (auto* animator = progress->Owner().GetComponent<RestorationAreaProgressRendererAnimator>())
            animator->AnimateProgression(count - 1, count);
    }
    // Waits until the rows have finished moving. Without an animator the rest follows at once.
    if (auto* animator = m_ViewAnimator.Get()) co_await animator->UpdateTasks(completed, added);
    if (available.empty())
        if (auto* empty = m_EntryLayout->Owner().FindChild("Empty")) empty->SetActive(true);
    // Releases whoever waits on AwaitTaskUpdate. Input comes back only while the area still has
    // tasks to complete; after the last one it stays off.
    m_TaskUpdateCompleted = true;
    if (!RestorationProgression::CurrentAreaComplete())
        if (auto* group = m_ViewCanvasGroup.Get()) group->interactable = true;
}

// Needs a live playback routine and throws std::runtime_error without one. The returned condition
// ends when UpdateTasks has set the flag, or when the view is gone, so a closed log can't hold the
// caller up.
std::shared_ptr<IWaitCondition> RestorationTaskLogView::AwaitTaskUpdate() {
    auto* routine = m_PlaybackRoutine.Get();
    if (!routine) throw std::runtime_error("can't await task completion; as no task is currently being invoked");
    // While the playback is still running its list update can't have happened, so a set flag is
    // stale and is cleared before the wait is made.
    if (!routine->Completed() && m_TaskUpdateCompleted) {
        m_TaskUpdateCompleted = false;
        Log::Info("<color=red> m_TaskUpdateCompleted shouldn't be true. manually resolving... todo: investigate ... </color>");
    }
    struct Wait : IWaitCondition {
        Handle<RestorationTaskLogView> view;
        bool KeepWaiting() override {
            auto* v = view.Get();
            return v && !v->m_TaskUpdateCompleted;
        }
    };
    auto wait = std::make_shared<Wait>();
    wait->view = Handle<RestorationTaskLogView>(this);
    return wait;
}

} // namespace Velmora::UI
