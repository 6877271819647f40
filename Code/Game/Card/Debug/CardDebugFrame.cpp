/*
 * Turns a card's transform and face sprite into a rotated rectangle and samples points along its
 * outline. Of fills the frame, Corner maps an offset from the centre to a world point, and
 * EdgePoints links four such corners through GeneratePointsBetween. The contact-point and
 * obstruction components call Of first and read the frame only when it returns true.
 */
#include "Code/Game/Card/Debug/CardDebugFrame.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {

bool CardDebugFrame::Of(const CardEntity& card, CardDebugFrame& frame) {
    Rendering::CardEntityRenderer* renderer = card.CardRenderer();
    Engine::SpriteRenderer* face = renderer ? renderer->FaceRenderer() : nullptr;
    const auto& sprite = face ? face->GetSprite() : nullptr;
    // Leaves before the frame is written, and keeps a zero or negative value out of the divisions
    // below.
    if (!sprite || sprite->PixelsPerUnit() <= 0) return false;
    const Engine::Transform& t = card.Owner().GetTransform();
    const Engine::Vector3 scale = t.LocalScale();
    frame.Position = t.Position();
    // A 200 pixel wide sprite at 100 pixels per unit and scale 0.5 gives 200 / (100 / 0.5) * 0.5 =
    // 0.5. Only the local scale enters.
    frame.HalfWidth = sprite->TextureRect().width / (sprite->PixelsPerUnit() / scale.x) * 0.5f;
    frame.HalfHeight = sprite->TextureRect().height / (sprite->PixelsPerUnit() / scale.y) * 0.5f;
    frame.Angle = t.EulerAngles().z;
    return true;
}

Engine::Vector3 CardDebugFrame::Corner(float dx, float dy) const {
    const float r = Angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {Position.x + dx * c - dy * s, Position.y + dy * c + dx * s, Position.z};
}

std::vector<Engine::Vector3> CardDebugFrame::GeneratePointsBetween(Engine::Vector3 start, Engine::Vector3 end, int resolution) {
    std::vector<Engine::Vector3> points;
    if (resolution <= 0) return points;
    // The end point is left out, so that edges laid one after another don't repeat the corner they
    // share.
    for (int i = 0; i < resolution; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(resolution), 0.0f, 1.0f);
        points.push_back({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z + (end.z - start.z) * t});
    }
    return points;
}

std::vector<Engine::Vector3> CardDebugFrame::EdgePoints(float scale) const {
    const float w = HalfWidth * scale, h = HalfHeight * scale;
    const Engine::Vector3 a = Corner(w, h), b = Corner(-w, h), c = Corner(w, -h), d = Corner(-w, -h);
    std::vector<Engine::Vector3> points;
    // Each edge starts where the one before ended, which closes the loop and yields each corner
    // once.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, c}, std::pair{c, a}})
        for (const auto& p : GeneratePointsBetween(from, to, 4)) points.push_back(p);
    return points;
}

} // namespace Velmora::Game
