#pragma once
#include <vector>

#include "Code/Data/Dictionaries/UIParticleType.h"
#include "Engine/Math/Vector.h"

namespace Velmora::UI {

class UIParticle;

// Where the particles of one type fly to: the element that counts them.
class IUIParticleTarget {
public:
    virtual ~IUIParticleTarget() = default;
    virtual Data::UIParticleType ParticleType() const = 0;
    // World position the icons fly to, read when a burst is created.
    virtual Engine::Vector3 ParticleDestination() const = 0;
    // Size of each icon of a burst aimed here.
    virtual Engine::Vector2 ParticleSize() const = 0;
    // Once when a burst aimed here begins, before any icon moves.
    virtual void OnPrepare(const std::vector<UIParticle*>& particles) = 0;
    // For each icon on arrival.
    virtual void OnParticleRecieved(UIParticle& particle) = 0;
};

} // namespace Velmora::UI
