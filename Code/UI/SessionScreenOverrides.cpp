#include "Code/UI/SessionScreenOverrides.h"

#include "Engine/Backend/Input.h"

namespace Velmora::UI {

void SessionScreenOverrides::MakeRoomOnGameScreen(UIView*) {}

Engine::Vector3 SessionScreenOverrides::ScoreProgressScreenPosition() {
    const Engine::Rect area = Engine::Screen::PortraitArea();
    return {area.x + area.width * 0.5f, area.y + area.height * 0.93f, 0};
}

void SessionScreenOverrides::OnStarParticleReceived() {}

} // namespace Velmora::UI
