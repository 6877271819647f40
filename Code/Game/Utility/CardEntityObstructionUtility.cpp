#include "Code/Game/Utility/CardEntityObstructionUtility.h"

#include <algorithm>
#include <utility>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Utility/ObstructionDummy.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Physics.h"

namespace Velmora::Game {

namespace {
// Half extents of the card's face from its sprite and its own local scale; false without a sprite.
bool HalfExtents(CardEntity& card, float& hw, float& hh) {
    Rendering::CardEntityRenderer* renderer = card.CardRenderer();
    Engine::SpriteRenderer* face = renderer ? renderer->FaceRenderer() : nullptr;
    auto sprite = face ? face->GetSprite() : nullptr;
    if (!sprite) return false;
    const Engine::Vector3 scale = card.GetTransform().LocalScale();
    const Engine::Rect rect = sprite->TextureRect();
    const float ppu = sprite->PixelsPerUnit();
    // Pixels divided by pixels per unit, times the scale: 200 pixels at 100 per unit and scale 0.5
    // give 200 / (100 / 0.5) = 1 unit, so a half extent of 0.5.
    hw = rect.width / (ppu / scale.x) * 0.5f;
    hh = rect.height / (ppu / scale.y) * 0.5f;
    return true;
}
} // namespace

std::vector<Engine::Vector3> CardEntityObstructionUtility::GeneratePointsBetween(Engine::Vector3 start, Engine::Vector3 end,
                                                                                  int resolution) {
    std::vector<Engine::Vector3> out;
    if (resolution <= 0) return out;
    const float dt = 1.0f / static_cast<float>(resolution);
    // Counted steps, so float drift never adds or drops a point.
    for (int i = 0; i < resolution; ++i) {
        // With resolution 4, t runs 0, 0.25, 0.5, 0.75.
        const float t = std::clamp(dt * static_cast<float>(i), 0.0f, 1.0f);
        out.push_back(start + (end - start) * t);
    }
    return out;
}

Engine::Vector3 CardEntityObstructionUtility::RotateCornerVector(Engine::Vector3 corner, Engine::Vector3 pivot, float rotation) {
    return MathUtility::RotateVector2(corner, pivot, rotation);
}

std::vector<Engine::Vector3> CardEntityObstructionUtility::SamplePoints(CardEntity& card) {
    Engine::Vector3 points[SAMPLE_COUNT];
    if (!FillSamplePoints(card, points)) return {};
    return {std::begin(points), std::end(points)};
}

bool CardEntityObstructionUtility::FillSamplePoints(CardEntity& card, Engine::Vector3 (&points)[SAMPLE_COUNT]) {
    float hw = 0, hh = 0;
    if (!HalfExtents(card, hw, hh)) return false;
    const Engine::Vector3 p = card.GetTransform().Position();
    const float theta = card.GetTransform().Rotation().EulerZDegrees();
    // Offsets are taken on the unrotated card and then turned about its centre. The card's z is
    // put back afterwards, so the points stay in the plane of the card.
    auto corner = [&](float dx, float dy) {
        return Vector3Extensions::WithZ(MathUtility::RotateVector2({p.x + dx, p.y + dy, p.z}, p, theta), p.z);
    };
    const Engine::Vector3 c0 = corner(+hw, +hh), c1 = corner(-hw, +hh), c2 = corner(+hw, -hh), c3 = corner(-hw, -hh);
    // Four points along each edge from its first corner (as GeneratePointsBetween(a, b, 4)), then the centre.
    constexpr int PER_EDGE = 4;
    const float dt = 1.0f / static_cast<float>(PER_EDGE);
    int n = 0;
    // The edges run once around the outline, C0, C1, C3, C2 and back to C0. Each edge leaves out
    // its end, which the next one starts with, so no corner is sampled twice: 4 edges of 4 points
    // fill indices 0 to 15 and the centre takes 16.
    for (auto [a, b] : {std::pair{c0, c1}, std::pair{c1, c3}, std::pair{c3, c2}, std::pair{c2, c0}})
        for (int i = 0; i < PER_EDGE; ++i) points[n++] = a + (b - a) * std::clamp(dt * static_cast<float>(i), 0.0f, 1.0f);
    points[n] = p;
    return true;
}

bool CardEntityObstructionUtility::IsObstructed(CardEntity& card) {
    Engine::SceneObject* ignored = nullptr;
    return IsObstructed(card, ignored);
}

bool CardEntityObstructionUtility::IsObstructed(CardEntity& card, Engine::SceneObject*& obstruction) {
    // Cleared before the early returns, so a caller's old value never survives a false answer.
    obstruction = nullptr;
    if (!card.Obstructable()) return false;
    const Engine::Vector3 p = card.GetTransform().Position();
    Engine::Vector3 points[SAMPLE_COUNT];
    if (!FillSamplePoints(card, points)) return false;
    for (const auto& s : points) {
        // Pulls the point toward the centre by OFFSET: one lying 1.0 away starts its ray at 0.925.
        // The centre itself does not move.
        const Engine::Vector3 origin = s + (p - s) * OFFSET;
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(origin, {0, 0, -1}, hit, Engine::Physics::INF, Engine::LayerMask::DefaultRaycastLayers()))
            continue;
        // Meeting the card's own collider counts as a clear view from this point, and the next
        // point is tried.
        if (!hit.collider || &hit.collider->Owner() == &card.Owner()) continue;
        obstruction = &hit.collider->Owner();
        return true;
    }
    return false;
}

std::vector<CardEntity*> CardEntityObstructionUtility::FetchRevealableCards(const std::vector<CardEntity*>& cards) {
    std::vector<CardEntity*> out;
    for (CardEntity* card : cards) {
        if (!card) continue;
        if (card->Owner().Layer() == Engine::LayerMask::IGNORE_RAYCAST)
            Engine::Log::Info(card->Owner().Name() + " is on 'Ignore Raycasts' layer; validate that that is expected..");
        // Cards that are not Obstructable() pass as well, since IsObstructed answers false for
        // them.
        if (!IsObstructed(*card)) out.push_back(card);
    }
    return out;
}

ObstructionDummy* CardEntityObstructionUtility::CreateDummy(CardEntity& target) {
    Engine::SceneObject* object = Engine::SceneObject::Create("[Dummy] " + target.Owner().Name());
    auto* dummy = object->AddComponent<ObstructionDummy>();
    // Takes ScaleTarget() and not the transform's present local scale. The collider size below is
    // copied unscaled, because this scale already applies to it.
    object->GetTransform().SetLocalScale(target.ScaleTarget());
    if (auto* collider = target.Owner().GetComponent<Engine::BoxCollider>()) {
        object->AddComponent<Engine::BoxCollider>()->SetSize(collider->Size());
    } else {
        Engine::Log::Error("failed to find a BoxCollider on target card " + target.Owner().Name() + "; the dummy covers nothing");
    }
    return dummy;
}

} // namespace Velmora::Game
