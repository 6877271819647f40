#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {
class Image;
}

namespace Velmora::Restoration::Playback {

class RestorationScene;

// A short burst of sparkles ("sparkle") or dust ("dust") over a scene object when it appears or goes.
// The burst removes itself once its particles have faded.
class RestorationParticleBurst : public Engine::Component {
public:
    static constexpr float LIFETIME = 1.1f;
    // An unknown kind spawns nothing.
    static RestorationParticleBurst* Spawn(RestorationScene& scene, Engine::SceneObject& over, const std::string& kind,
                                           float delay);
    static bool KnownKind(const std::string& kind) { return kind == "sparkle" || kind == "dust"; }

protected:
    void OnUpdate() override;

private:
    struct Particle {
        Engine::Handle<Engine::UI::Image> image;
        Engine::Vector2 velocity;
        float spin = 0;
    };
    std::vector<Particle> m_Particles;
    float m_Delay = 0;
    float m_Age = 0;
};

} // namespace Velmora::Restoration::Playback
