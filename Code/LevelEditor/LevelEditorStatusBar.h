#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::LevelEditor {

// The editor's top strip: the development keys, and which packaged level is open.
class LevelEditorStatusBar : public Engine::Component {
public:
    static LevelEditorStatusBar* Build();
    void Render();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::Label> m_Detail;
};

} // namespace Velmora::LevelEditor
