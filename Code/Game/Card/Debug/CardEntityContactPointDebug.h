#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora {

// The 17 contact points of the card on the same object (four per edge of its outline pulled in by
// m_Distance, and the centre) and that inset outline, for the development overlay.
class CardEntityContactPointDebug : public Engine::Component {
public:
    static constexpr int RESOLUTION = 4;
    float m_GizmosSize = 0.035f;
    float m_Distance = 0.075f;

    // Empty without a card, a renderer or a face sprite.
    std::vector<Engine::Vector3> ContactPoints() const;
    // The inset corners A, B, D, C in drawing order (empty as above).
    std::vector<Engine::Vector3> Outline() const;
};

} // namespace Velmora
