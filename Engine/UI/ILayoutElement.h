#pragma once

namespace Velmora::Engine::UI {

// Something that reports sizes to layout groups and fitters. Sizes are in canvas units; a negative value
// means "no opinion". Horizontal inputs are asked before vertical ones, children before parents.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rect sizes and positions (its own, or its children's). Called parents first,
// horizontal pass before vertical pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rect (fitters, safe area): run before the group controllers of the same object.
class ILayoutSelfController : public ILayoutController {};

// Children that layout groups skip.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Velmora::Engine::UI
