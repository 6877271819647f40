#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The hub's top bar: the player's lives and stars as they stand, read from the player data every frame.
// Coins and restoration tokens are balance labels of their own.
class HubViewBalances : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Label> m_LivesLabel;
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
