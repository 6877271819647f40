#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::LevelEditor {

// The editor's top strip: the development keys, and which packaged level is open; for a few seconds after
// a save, what was saved.
class LevelEditorStatusBar : public Engine::Component {
public:
    static constexpr float NOTICE_SECONDS = 3.0f;
    static LevelEditorStatusBar* Build();
    // Shows `message` in the open editor's bar for NOTICE_SECONDS (nothing without an editor).
    static void Notify(const std::string& message);
    void Render();
    const std::string& Notice() const { return m_Notice; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Coroutine NoticeRoutine(int serial);
    Engine::Handle<Engine::UI::Label> m_Detail;
    std::string m_Notice;
    int m_NoticeSerial = 0;
};

} // namespace Velmora::LevelEditor
