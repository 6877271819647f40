/*
 * Samples a card's contact points on its rectangle shrunk about the centre, and gives the corners
 * of the same rectangle for drawing. Both methods rebuild the frame at each call, so they follow a
 * card that moves, turns or changes its face.
 */
#include "Code/Game/Card/Debug/CardEntityContactPointDebug.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Debug/CardDebugFrame.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora {

std::vector<Engine::Vector3> CardEntityContactPointDebug::ContactPoints() const {
    auto* card = Owner().GetComponent<Game::CardEntity>();
    Game::CardDebugFrame frame;
    if (!card || !Game::CardDebugFrame::Of(*card, frame)) return {};
    std::vector<Engine::Vector3> points = frame.EdgePoints(1 - m_Distance);
    points.push_back(frame.Position);
    return points;
}

std::vector<Engine::Vector3> CardEntityContactPointDebug::Outline() const {
    auto* card = Owner().GetComponent<Game::CardEntity>();
    Game::CardDebugFrame frame;
    if (!card || !Game::CardDebugFrame::Of(*card, frame)) return {};
    // m_Distance is a fraction, not a length: at 0.075 a half-width of 2 becomes 1.85.
    const float w = frame.HalfWidth * (1 - m_Distance), h = frame.HalfHeight * (1 - m_Distance);
    return {frame.Corner(w, h), frame.Corner(-w, h), frame.Corner(-w, -h), frame.Corner(w, -h)};
}

} // namespace Velmora
