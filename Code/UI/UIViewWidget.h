#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

class UIView;

// A piece of screen that one subsystem places on another's view through the view manager. The view only
// accepts widgets of a type and decides where a new one sits; the widget gets its own model.
class UIViewWidget : public Engine::Component {
public:
    // Marker of every widget model.
    class IWidgetModel {
    public:
        virtual ~IWidgetModel() = default;
    };

    UIView* ParentView() const { return m_ParentView.Get(); }
    // Records the view the widget was placed on, then runs the widget's own hook.
    void OnWidgetPlaced(UIView& parent);

protected:
    virtual void OnWidgetPlaced() {}

private:
    Engine::Handle<UIView> m_ParentView;
};

// A widget with a model; every assignment of the model runs the hook again.
template <class T>
class UIViewWidgetOf : public UIViewWidget {
public:
    const T& WidgetModel() const { return m_WidgetModel; }
    void SetWidgetModel(T model) {
        m_WidgetModel = std::move(model);
        OnWidgetModelProvided(m_WidgetModel);
    }

protected:
    virtual void OnWidgetModelProvided(const T& model) = 0;

private:
    T m_WidgetModel{};
};

} // namespace Velmora::UI
