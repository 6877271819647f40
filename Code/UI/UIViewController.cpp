#include "Code/UI/UIViewController.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

std::map<std::type_index, std::unique_ptr<UIViewController::IViewEventHandler>>& UIViewController::Hubs() {
    static std::map<std::type_index, std::unique_ptr<IViewEventHandler>> hubs;
    return hubs;
}

void UIViewController::LogMissingTemplate() {
    Engine::Log::Info("<color=yellow>found missing template reference in m_ViewTemplates collection; please investigate</color>");
}

void UIViewController::ResetForTests() {
    m_ViewController.Reset();
    m_Canvas.Reset();
    m_CanvasTransform.Reset();
    Hubs().clear();
}

void UIViewController::OnCreate() {
    // The newest controller wins without a check; every hub (and each subscription made before) is dropped.
    m_ViewController = this;
    m_Canvas.Reset();
    m_CanvasTransform.Reset();
    Hubs().clear();
}

UIViewController& UIViewController::ViewController() {
    if (UIViewController* cached = m_ViewController.Get()) return *cached;
    auto found = Engine::SceneManager::FindComponents<UIViewController>(true);
    if (found.size() > 1)
        throw std::runtime_error("more than 1 UIViewController instance found; please resolve. Only one UIViewController "
                                 "can exist within a scene");
    if (found.empty())
        throw std::runtime_error("no UIViewController instance found; please resolve. Make sure one UIViewController "
                                 "exists within the scene");
    m_ViewController = found.front();
    return *found.front();
}

Engine::UI::Canvas* UIViewController::Canvas() {
    if (!m_Canvas.Get()) m_Canvas = ViewController().Owner().GetComponent<Engine::UI::Canvas>();
    return m_Canvas.Get();
}

Engine::UI::RectTransform* UIViewController::CanvasTransform() {
    if (!m_CanvasTransform.Get()) m_CanvasTransform = ViewController().Owner().GetComponent<Engine::UI::RectTransform>();
    return m_CanvasTransform.Get();
}

Engine::Coroutine UIViewController::PreloadViews() {
    // A copy of the list: the warm-up spans frames and the scene may change meanwhile. Templates are warmed
    // WARM_UP_BATCH at a time, so the start-up does not grow by a frame with every screen the game adds.
    std::vector<ViewTemplate> templates = ViewController().m_ViewTemplates;
    std::vector<Engine::Handle<Engine::SceneObject>> batch;
    auto flush = [&batch] {
        for (auto& o : batch)
            if (auto* object = o.Get()) Engine::SceneObject::Destroy(object);
        batch.clear();
    };
    for (const ViewTemplate& entry : templates) {
        if (!entry.type || !Engine::Templates::Has(*entry.type)) continue;
        UIViewController* controller = m_ViewController.Get();
        if (!controller) co_return;
        // Built inactive, so none of the view's own code runs.
        Engine::Component* copy = Engine::Templates::Instantiate(*entry.type, &controller->Owner(), false);
        batch.emplace_back(copy ? &copy->Owner() : nullptr);
        if (static_cast<int>(batch.size()) < WARM_UP_BATCH) continue;
        co_await Engine::EndOfFrame{};
        flush();
        co_await Engine::EndOfFrame{};
    }
    if (batch.empty()) co_return;
    co_await Engine::EndOfFrame{};
    flush();
    co_await Engine::EndOfFrame{};
}

} // namespace Velmora::UI
