#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The hub's top bar: the player's stars as they stand, read from the player data every frame. Lives, coins
// and restoration tokens are labels of their own.
class HubViewBalances : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Label> m_StarsLabel;

    void Refresh();

protected:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    static void Write(Engine::UI::Label* label, const std::string& text);
    bool m_Unavailable = false;
};

} // namespace Velmora::UI
