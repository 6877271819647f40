#pragma once

namespace Velmora::Engine::UI {

// A control that takes typed text while it is the selected object (an input field). Keyboard shortcuts
// of the surrounding tool stay quiet while one has the selection, so typed text reaches only the field.
class ITextEntry {
public:
    virtual ~ITextEntry() = default;
};

} // namespace Velmora::Engine::UI
