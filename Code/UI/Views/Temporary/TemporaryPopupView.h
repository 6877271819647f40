#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Temporary {

// A modal popup of the level road: a title, lines of text and a row of buttons.
// Any button closes the popup first and then runs its action. Used for the out-of-cards offer, the pause
// panel, the quit confirmation, the win banner, the retry offer, the level set-up and the hub stand-in.
class TemporaryPopupView : public Engine::Component {
public:
    struct Action {
        std::string Caption;
        std::function<void()> OnClick;
        bool Enabled = true;
        bool Primary = true;
        bool KeepOpen = false;
    };
    struct Model {
        std::string Kind; // names the view ("OutOfCards", "Pause", ...): tests and the session views find it
        std::string Title;
        std::vector<std::string> Lines;
        std::vector<Action> Actions;
        int SortingOrder = 1000;
        bool FullScreen = false;
    };

    static TemporaryPopupView* Create(Model model);
    static TemporaryPopupView* Find(const std::string& kind);
    const std::string& Kind() const { return m_Model.Kind; }
    const Model& GetModel() const { return m_Model; }
    // The panel that holds the title, lines and buttons (widgets of other features go under it).
    Engine::SceneObject* Panel() const { return m_Panel.Get(); }
    // Presses a button by caption (what a tap on it does); false when there is none or it is disabled.
    bool Press(const std::string& caption);
    void Close();

protected:
    void OnDestroy() override;

private:
    static inline std::vector<Engine::Handle<TemporaryPopupView>> s_Open;
    Model m_Model;
    Engine::Handle<Engine::SceneObject> m_Panel;
    bool m_Closed = false;
};

} // namespace Velmora::UI::Temporary
