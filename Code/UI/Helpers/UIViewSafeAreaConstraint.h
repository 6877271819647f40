#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Fits a panel stretched over its parent to the screen's safe area (Screen::SafeArea: the portrait area
// clear of notches and rounded corners; the desktop has none unless a setting or a test gives insets).
// Applies itself when created, when enabled, and at the end of a frame in which its rect changed size.
class UIViewSafeAreaConstraint : public Engine::Component, public Engine::UI::IRectDimensionsListener {
public:
    bool m_IgnoreTop = false;
    bool m_IgnoreBottom = false;
    bool m_IgnoreLeft = false;
    bool m_IgnoreRight = false;

    void Apply();
    void OnRectTransformDimensionsChange() override;

protected:
    void OnCreate() override;
    void OnEnable() override { Apply(); }

private:
    Engine::Coroutine ApplyAtEndOfFrame();

    Engine::Handle<Engine::UI::RectTransform> _rectTransform;
    Engine::Vector2 _lastMin{}, _lastMax{};
};

} // namespace Velmora::UI
