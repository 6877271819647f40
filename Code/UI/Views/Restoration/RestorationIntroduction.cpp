/*
 * Leads the player through a first restoration purchase: it points at the hub's task button, waits
 * for the task log to be created, then points at the log's first row and waits for the purchase's
 * playback and the log's closing. A subscription made while the routine is prepared catches the
 * new log and stores it in a handle that the steps poll. The steps run as one coroutine, and since
 * views can vanish during any wait, they are held by handles and looked up again afterwards.
 */
#include "Code/UI/Views/Restoration/RestorationIntroduction.h"

#include <optional>
#include <stdexcept>

#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Restoration/HubViewRestorationTaskLogButton.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogViewAnimator.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogViewTaskEntry.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using namespace Engine;

namespace {
// Accepts null and views that are already closing, so callers can pass what a handle returns
// without checking it.
void CloseView(UIView* view) {
    if (view && !view->Closing()) view->Close();
}
} // namespace

void RestorationIntroduction::OnPrepareRoutine() {
    // The event belongs to the view type, not to this routine, so the listener holds a handle and
    // does nothing once the routine is gone.
    Handle<RestorationIntroduction> self(this);
    auto& created = UIViewController::ForViewType<RestorationTaskLogView>().OnViewCreated;
    m_Created = created.Add([self](UIViewController::ViewEventHandler<RestorationTaskLogView>& handler, RestorationTaskLogView* view) {
        auto* intro = self.Get();
        if (!intro) return;
        // Listens for one log: the first one created is kept and the subscription ends. The id
        // goes back to 0, which tells OnDestroy there is nothing left to remove.
        handler.OnViewCreated.Remove(intro->m_Created);
        intro->m_Created = 0;
        intro->m_TaskLog = Handle<RestorationTaskLogView>(view);
    });
}

void RestorationIntroduction::OnDestroy() {
    if (m_Created) UIViewController::ForViewType<RestorationTaskLogView>().OnViewCreated.Remove(m_Created);
    m_Created = 0;
}

void RestorationIntroduction::OnHubViewProvided(HubView* hub) {
    auto* button = hub ? hub->Owner().GetComponentInChildren<HubViewRestorationTaskLogButton>(true) : nullptr;
    // A missing hub and a hub without the button both end here, before any step has started.
    if (!button) throw std::runtime_error("failed to resolve task button reference");
    m_TaskButton = Handle<HubViewRestorationTaskLogButton>(button);
}

void RestorationIntroduction::Begin() { StartCoroutine(Steps()); }

Coroutine RestorationIntroduction::Steps() {
    if (auto* hub = GetHubView()) co_await hub->AwaitAvailability();

    // 1. The task-log button.
    auto* button = m_TaskButton.Get();
    if (button) {
        Vector3 at = button->GetTransform().Position();
        auto* pointer = TutorialPointerView::Create({at.x + 1.3f, at.y + 0.5f, at.z}, TutorialPointerView::PointType::Tappable);
        if (pointer) {
            pointer->SetFlipX(true);
            pointer->SetFlipY(true);
        }
        auto* text = TutorialDialogueView::Create("Now we're ready to get started. Let's check out our Tasks!", TutorialDialogueView::DialoguePosition::MidMiddle);
        // The text and the pointer join the button in the lightbox's list, each one if it was
        // created.
        std::vector<SceneObject*> lit{&button->Owner()};
        if (text) lit.push_back(&text->Owner());
        if (pointer) lit.push_back(&pointer->Owner());
        Handle<UIView> hPointer(pointer), hText(text), hLight(UILightboxView::Create(lit));
        // Satisfied by the listener from OnPrepareRoutine, however the log came to be opened.
        co_await WaitUntil([this] { return m_TaskLog.Get() != nullptr; });
        CloseView(hPointer.Get());
        CloseView(hText.Get());
        CloseView(hLight.Get());
    } else {
        co_await WaitUntil([this] { return m_TaskLog.Get() != nullptr; });
    }

    // 2. The first row, the only control that takes a click, until the log closes.
    auto* log = m_TaskLog.Get();
    // A log without entries has nothing to point at; the routine then just waits for it to close.
    if (log && !log->TaskEntries().empty()) {
        auto* row = log->TaskEntries()[0];
        Handle<RestorationTaskLogViewTaskEntry> hRow(row);
        // Taken before the entry animation is awaited, so that clicks are already limited to the
        // row while the rows come in.
        auto limit = std::make_shared<Input::ExtendedInputModule::PointerClickLimitScope>(&row->Owner(), true);
        if (auto* animator = log->m_ViewAnimator.Get()) co_await animator->WaitForEntryAnimation();
        Handle<UIView> hPointer, hLight;
        // The row or the log may have gone during the animation. Both handles then stay empty, and
        // if the log is gone the wait below ends at once.
        if (auto* r = hRow.Get(); r && m_TaskLog.Get()) {
            auto* pointer = TutorialPointerView::Create(r->GetTransform().Position(), TutorialPointerView::PointType::Tappable);
            std::vector<SceneObject*> lit{&r->Owner()};
            if (pointer) lit.push_back(&pointer->Owner());
            if (auto* tokens = m_TaskLog.Get()->TokenBalanceParent()) lit.push_back(&tokens->Owner());
            hPointer = Handle<UIView>(pointer);
            hLight = Handle<UIView>(UILightboxView::Create(lit));
        }
        // A log closed before a purchase (an unaffordable row, its close button) ends the introduction
        // rather than leaving it waiting with its lightbox and limit up.
        co_await WaitUntil([this] {
            auto* l = m_TaskLog.Get();
            return !l || l->Closing() || l->PlaybackInvoked();
        });
        // Lightbox, pointer and click limit are all removed before the playback is awaited, so
        // none of them stays up while it runs.
        if (auto* light = hLight.Get()) light->CloseImmediate();
        CloseView(hPointer.Get());
        limit->Release();
        limit.reset();
        // A log that is still open here means that the playback was invoked.
        if (auto* l = m_TaskLog.Get(); l && !l->Closing()) {
            Restoration::Playback::RestorationPlaybackRoutine* playback = nullptr;
            // The playback routine may not be in the scene yet, so it is looked for once a frame
            // until it appears or the log is gone.
            while (true) {
                auto found = SceneManager::FindComponents<Restoration::Playback::RestorationPlaybackRoutine>();
                if (!found.empty() && (playback = found.front())) break;
                if (!m_TaskLog.Get()) break;
                co_await EndOfFrame{};
            }
            if (playback) co_await playback->AwaitCompletion();
        }
    }
    if (auto* l = m_TaskLog.Get()) co_await UIView::WaitForViewClosed(l);
    // Reached on every path through the steps, including a log closed without a purchase, so the
    // routine does not stay unfinished.
    SetCompleted(true);
}

void RestorationIntroductionScheduler::Schedule(HubView& /*hub*/) { HubView::ScheduleSettlementRoutine<RestorationIntroduction>(); }

} // namespace Velmora::UI
