/*
 * Finds out which parts of a card are covered by starting a ray near each outline point and asking
 * physics what it meets toward the camera. CastRays does the work from the current frame, and the
 * logging method only prints its result.
 */
#include "Code/Game/Card/Debug/CardEntityObstructionDebug.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Debug/CardDebugFrame.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"

namespace Velmora::Game {

CardEntity* CardEntityObstructionDebug::Card() const {
    // Looks again while the handle is empty, so a card that appears on the object later is still
    // found.
    if (!m_Card.Get()) m_Card.Reset(Owner().GetComponent<CardEntity>());
    return m_Card.Get();
}

std::vector<CardEntityObstructionDebug::Ray> CardEntityObstructionDebug::CastRays() const {
    CardEntity* card = Card();
    CardDebugFrame frame;
    if (!card || !CardDebugFrame::Of(*card, frame)) return {};
    std::vector<Ray> rays;
    for (const Engine::Vector3& point : frame.EdgePoints(1)) {
        Ray ray;
        const Engine::Vector3 p = frame.Position;
        // Pulls the point toward the centre: with the centre at x = 1, a corner at x = 2 starts
        // its ray at 1.925.
        ray.Origin = {point.x + (p.x - point.x) * OFFSET, point.y + (p.y - point.y) * OFFSET, point.z + (p.z - point.z) * OFFSET};
        for (const Engine::RaycastHit& hit : Engine::Physics::RaycastTowardsCamera(ray.Origin)) {
            // The origin lies within the card's own outline, so the card's own collider may be
            // among the hits and must not count.
            if (!hit.collider || &hit.collider->Owner() == &Owner()) continue;
            ray.Obstructed = true;
            ray.ObstructedBy = hit.collider->Owner().Name();
            if (auto* other = hit.collider->Owner().GetComponent<CardEntity>()) ray.ObstructedBy += " " + other->ToString();
            break;
        }
        rays.push_back(std::move(ray));
    }
    return rays;
}

void CardEntityObstructionDebug::DEBUG_LogObstructionSources() const {
    for (const Ray& ray : CastRays())
        if (ray.Obstructed) Engine::Log::Info("obstructed by: " + ray.ObstructedBy + " (over " + Card()->ToString() + ")");
}

} // namespace Velmora::Game
