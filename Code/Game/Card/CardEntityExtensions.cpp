/*
 * Works out where the corners of a card's face sprite lie, from the sprite's pixel size, the
 * card's local scale and an angle. The overload without an angle takes it from the card's model
 * and passes on to the other one, which does the measuring.
 */
#include "Code/Game/Card/CardEntityExtensions.h"

#include <stdexcept>

#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Game {

void CardEntityExtensions::FetchBounds(CardEntity& card, Engine::Vector2& p0, Engine::Vector2& p1, Engine::Vector2& p2,
                                       Engine::Vector2& p3) {
    // A card that has no model yet is measured unturned.
    const float angle = card.Model() ? card.Model()->Angle() : 0.0f;
    FetchBounds(card, angle, p0, p1, p2, p3);
}

void CardEntityExtensions::FetchBounds(CardEntity& card, float angle, Engine::Vector2& p0, Engine::Vector2& p1,
                                       Engine::Vector2& p2, Engine::Vector2& p3) {
    Rendering::CardEntityRenderer* renderer = card.CardRenderer();
    Engine::SpriteRenderer* face = renderer ? renderer->FaceRenderer() : nullptr;
    auto sprite = face ? face->GetSprite() : nullptr;
    if (!sprite)
        throw std::runtime_error("failed to fetch bounds as " + Engine::PrettyTypeName(typeid(card)) + " renderer has no sprite");
    const Engine::Vector3 scale = card.GetTransform().LocalScale();
    const float ppu = sprite->PixelsPerUnit();
    // Dividing by ppu / scale gives scaled units: 200 pixels at 100 per unit and scale 0.5 give
    // 200 / 200 * 0.5 = 0.5 as half width.
    const float hw = sprite->TextureRect().width / (ppu / scale.x) * 0.5f;
    const float hh = sprite->TextureRect().height / (ppu / scale.y) * 0.5f;
    const Engine::Vector3 p = card.GetTransform().Position();
    const Engine::Vector3 pivot{p.x, p.y, 0};
    auto corner = [&](float dx, float dy) { return MathUtility::RotateVector2({p.x + dx, p.y + dy, 0}, pivot, angle).XY(); };
    p0 = corner(+hw, +hh);
    p1 = corner(-hw, +hh);
    p2 = corner(+hw, -hh);
    p3 = corner(-hw, -hh);
}

} // namespace Velmora::Game
