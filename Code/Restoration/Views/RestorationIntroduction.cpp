#include "Code/Restoration/Views/RestorationIntroduction.h"

#include <optional>
#include <stdexcept>

#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/Restoration/Views/RestorationTaskLogViewAnimator.h"
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using namespace Engine;

namespace {
void CloseView(UIView* view) {
    if (view && !view->Closing()) view->Close();
}

// The pointer takes points of the table camera's world (screen points where no table camera stands, as on
// the hub); a control of the screen-space canvas stands at a screen point, taken through the camera.
Vector3 PointerTargetOf(SceneObject& control) {
    auto* rt = control.GetComponent<Engine::UI::RectTransform>();
    if (!rt) return control.GetTransform().Position();
    rt->ApplyToTransform();
    const Vector2 screen = rt->LocalToScreen(rt->GetRect().Center());
    Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

// The press the pointer shows: the button's own face when it has one, else its whole rectangle.
SceneObject& PressTargetOf(Component& control) {
    if (auto* button = control.Owner().GetComponentInChildren<Engine::UI::Button>(true)) return button->Owner();
    return control.Owner();
}
} // namespace

void RestorationIntroduction::OnPrepareRoutine() {
    Handle<RestorationIntroduction> self(this);
    auto& created = UIViewController::ForViewType<RestorationTaskLogView>().OnViewCreated;
    m_Created = created.Add([self](UIViewController::ViewEventHandler<RestorationTaskLogView>& handler, RestorationTaskLogView* view) {
        auto* intro = self.Get();
        if (!intro) return;
        handler.OnViewCreated.Remove(intro->m_Created);
        intro->m_Created = 0;
        intro->m_TaskLog = Handle<RestorationTaskLogView>(view);
    });
}

void RestorationIntroduction::OnDestroy() {
    if (m_Created) UIViewController::ForViewType<RestorationTaskLogView>().OnViewCreated.Remove(m_Created);
    m_Created = 0;
}

void RestorationIntroduction::OnHubViewProvided(Settlement::ISettlementHub* hub) {
    auto* button = hub ? hub->HubObject().GetComponentInChildren<HubViewRestorationTaskLogButton>(true) : nullptr;
    if (!button) throw std::runtime_error("failed to resolve task button reference");
    m_TaskButton = Handle<HubViewRestorationTaskLogButton>(button);
}

void RestorationIntroduction::Begin() { StartCoroutine(Steps()); }

Coroutine RestorationIntroduction::Steps() {
    if (auto* hub = HubView::Of(GetHubView())) co_await hub->AwaitAvailability();
    // The button is lit where it stands: not while a screen that was over the hub (the Bonus Levels
    // notice) still has the hub's elements away or they are sliding back.
    if (auto* hub = GetHubView())
        co_await StartCoroutine(HubViewAnimator::AwaitElementsInPlace(Handle<HubViewAnimator>(hub->HubObject().GetComponent<HubViewAnimator>())));

    // 1. The task-log button.
    auto* button = m_TaskButton.Get();
    if (button) {
        // The fingertip on the button's face, the hand above it (mirrored both ways): the button stands at
        // the screen's lower edge, where a hand below or beside it would leave the screen.
        auto* pointer = TutorialPointerView::Create(PointerTargetOf(PressTargetOf(*button)), TutorialPointerView::PointType::Tappable);
        if (pointer) {
            pointer->SetFlipX(true);
            pointer->SetFlipY(true);
        }
        auto* text = TutorialDialogueView::Create("Now we're ready to get started. Let's check out our Tasks!", TutorialDialogueView::DialoguePosition::MidMiddle);
        std::vector<SceneObject*> lit{&button->Owner()};
        if (text) lit.push_back(&text->Owner());
        if (pointer) lit.push_back(&pointer->Owner());
        Handle<UIView> hPointer(pointer), hText(text), hLight(UILightboxView::Create(lit));
        co_await WaitUntil([this] { return m_TaskLog.Get() != nullptr; });
        CloseView(hPointer.Get());
        CloseView(hText.Get());
        CloseView(hLight.Get());
    } else {
        co_await WaitUntil([this] { return m_TaskLog.Get() != nullptr; });
    }

    // 2. The first row, the only control that takes a click, until the log closes.
    auto* log = m_TaskLog.Get();
    if (log && !log->TaskEntries().empty()) {
        auto* row = log->TaskEntries()[0];
        Handle<RestorationTaskLogViewTaskEntry> hRow(row);
        // On the row's button object, which is what a click on the row reaches.
        SceneObject* input = row->InputRoot() ? row->InputRoot() : &row->Owner();
        auto limit = std::make_shared<Input::ExtendedInputModule::PointerClickLimitScope>(input, true);
        if (auto* animator = log->m_ViewAnimator.Get()) co_await animator->WaitForEntryAnimation();
        Handle<UIView> hPointer, hLight;
        if (auto* r = hRow.Get(); r && m_TaskLog.Get()) {
            auto* pointer = TutorialPointerView::Create(PointerTargetOf(r->InputRoot() ? *r->InputRoot() : r->Owner()),
                                                        TutorialPointerView::PointType::Tappable);
            std::vector<SceneObject*> lit{&r->Owner()};
            if (pointer) lit.push_back(&pointer->Owner());
            if (auto* tokens = m_TaskLog.Get()->TokenBalanceParent()) lit.push_back(&tokens->Owner());
            hPointer = Handle<UIView>(pointer);
            hLight = Handle<UIView>(UILightboxView::Create(lit));
        }
        // A log closed before a purchase (an unaffordable row, its close button) ends the introduction
        // rather than leaving it waiting with its lightbox and limit up; so does the explanation an
        // unaffordable row opens, whose buttons the limit would otherwise keep from every tap.
        co_await WaitUntil([this] {
            auto* l = m_TaskLog.Get();
            return !l || l->Closing() || l->PlaybackInvoked() || UIViewController::HasViewInStack<RestorationExplanationView>();
        });
        if (auto* light = hLight.Get()) light->CloseImmediate();
        CloseView(hPointer.Get());
        limit->Release();
        limit.reset();
        if (auto* l = m_TaskLog.Get(); l && !l->Closing() && l->PlaybackInvoked()) {
            Restoration::Playback::RestorationPlaybackRoutine* playback = nullptr;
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
    SetCompleted(true);
}

void RestorationIntroductionScheduler::Schedule(HubView& /*hub*/) { Settlement::SettlementQueue::Schedule<RestorationIntroduction>(); }

} // namespace Velmora::UI
