#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

// Static helpers on cards.
class CardEntityExtensions {
public:
    // The four corners of the card's face sprite at the record's angle: p0 top right, p1 top left,
    // p2 bottom right, p3 bottom left, each turned counter-clockwise about the card's position.
    // Throws "failed to fetch bounds as {type} renderer has no sprite" without a face sprite.
    static void FetchBounds(CardEntity& card, Engine::Vector2& p0, Engine::Vector2& p1, Engine::Vector2& p2, Engine::Vector2& p3);
    static void FetchBounds(CardEntity& card, float angle, Engine::Vector2& p0, Engine::Vector2& p1, Engine::Vector2& p2,
                            Engine::Vector2& p3);

    template <class T>
    static bool OfCardType(const CardEntity& card) {
        return dynamic_cast<const T*>(&card) != nullptr;
    }
    template <class T>
    static bool CanCast(CardEntity& card, T*& casted) {
        casted = dynamic_cast<T*>(&card);
        return casted != nullptr;
    }
};

} // namespace Velmora::Game
