#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The band of the level set-up between the boosters and Play where features put their widgets (the
// campaigns' progress). A new widget waits hidden for SHOW_DELAY, then fades in; the widgets stand side by
// side in the order placed, scaled down together when they would not fit.
class LevelSetupViewWidgetArea : public Engine::Component {
public:
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float SPACING = 16;

    static LevelSetupViewWidgetArea* Build(Engine::UI::RectTransform* panel, Engine::Vector2 position, Engine::Vector2 size);

    // Takes the widget in at its own size (its size delta) and arranges the row again.
    void Place(Engine::UI::RectTransform& widget);
    int WidgetCount() const { return static_cast<int>(Owner().Children().size()); }

private:
    void Arrange();
    Engine::Coroutine Show(Engine::Handle<Engine::UI::CanvasGroup> group);
};

} // namespace Velmora::UI
