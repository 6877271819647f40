#pragma once
#include "Engine/Backend/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {

// A reference-sized screen, helpers to build canvases and elements, and pointer taps in screen pixels.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeInsets(0, 0, 0, 0);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetSafeInsets(0, 0, 0, 0);
    }
    static Engine::UI::Canvas* MakeCanvas(const char* name, const char* layer = "UI_1", int order = 0) {
        auto* o = Engine::SceneObject::Create(name);
        auto* c = o->AddComponent<Engine::UI::Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return c;
    }
    static Engine::UI::EventSystem* MakeEventSystem() {
        auto* o = Engine::SceneObject::Create("EventSystem");
        auto* es = o->AddComponent<Engine::UI::EventSystem>();
        o->AddComponent<Engine::UI::InputModule>();
        return es;
    }
    // An image of `size` centred at `centre` (canvas units from the parent's centre).
    static Engine::UI::Image* MakeImage(const char* name, Engine::SceneObject& parent, Engine::Vector2 size,
                                        Engine::Vector2 centre = {}) {
        auto* rt = Engine::UI::RectTransform::Create(name, &parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt->Owner().AddComponent<Engine::UI::Image>();
    }
    static void Tap(Engine::Vector2 screen, int framesBetween = 1) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, screen);
        Step(framesBetween);
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, screen);
        Step();
    }
    // The child's rect relative to its parent's top-left corner (x right, y down) as {x, y, w, h}.
    static Engine::Rect InParentTopLeft(Engine::UI::RectTransform& child) {
        auto* parent = child.ParentRect();
        Engine::Rect pr = parent->GetRect(), cr = child.GetRect();
        Engine::Vector3 lp = child.GetTransform().LocalPosition();
        return {lp.x + cr.x - pr.x, pr.yMax() - (lp.y + cr.yMax()), cr.width, cr.height};
    }
};

} // namespace Velmora::Tests
