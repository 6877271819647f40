#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

class CardEntity;

// Casts the obstruction test's rays from 16 points of the card on the same object toward the viewer and
// says which of them another card covers, for the development overlay.
class CardEntityObstructionDebug : public Engine::Component {
public:
    static constexpr float OFFSET = 0.075f;

    struct Ray {
        Engine::Vector3 Origin;
        bool Obstructed = false;
        std::string ObstructedBy; // the covering object's name
    };

    CardEntity* Card() const;
    // Empty without a card, a renderer or a face sprite.
    std::vector<Ray> CastRays() const;
    // Logs "obstructed by: <name>" for every ray that another object's collider covers.
    void DEBUG_LogObstructionSources() const;

private:
    mutable Engine::Handle<CardEntity> m_Card;
};

} // namespace Velmora::Game
