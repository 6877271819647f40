#pragma once
#include <tuple>
#include <type_traits>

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

// A widget with a model; every assignment of the model runs the hook again. Base is UIViewWidget or a
// widget kind a host view accepts (a view below the widget's subsystem names only that kind).
template <class T, class Base = UIViewWidget>
class UIViewWidgetOf : public Base {
    static_assert(std::is_base_of_v<UIViewWidget, Base>, "a widget's base is a UIViewWidget");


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

// The types a view may accept a widget of type W as: W itself, then the kinds W lists, in order, in its
// `RecievedAs` (a std::tuple of its own base classes). A campaign's widget lists the view-side kinds so that
// views, which sit below the campaigns, accept it without naming it.
template <class W, class = void>
struct UIViewWidgetRecievedAs {
    using type = std::tuple<>;
};
template <class W>
struct UIViewWidgetRecievedAs<W, std::void_t<typename W::RecievedAs>> {
    using type = typename W::RecievedAs;
};

} // namespace Velmora::UI
