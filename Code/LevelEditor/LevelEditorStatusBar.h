#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::LevelEditor {

// The editor's top bar: the level being edited, its card counts, and the development keys.
class LevelEditorStatusBar : public Engine::Component {
public:
    static LevelEditorStatusBar* Build();
    void Render();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::Label> m_Title;
    Engine::Handle<Engine::UI::Label> m_Detail;
    int m_Board = -1, m_Rack = -1;
};

} // namespace Velmora::LevelEditor
