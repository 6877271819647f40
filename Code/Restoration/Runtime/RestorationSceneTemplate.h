#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Text/Guid.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::Restoration::Playback {

class RestorationScene;

// An area's scene as authored: objects drawn by the restoration art, laid out at the reference
// resolution around the scene's centre, each with an optional identity for the actions. Instantiate builds
// the object tree with its RestorationScene root, its view (RestorationSceneCamera) and, on every object
// with an identity, a target with the "Reveal" and "Conceal" animations and the object's own ones.
class RestorationSceneTemplate {
public:
    struct Object {
        std::string m_Name;
        std::optional<Engine::Guid> m_Guid;
        std::string m_Art;     // the art key; empty for a plain group
        std::string m_Parent;  // an earlier object's name; empty for the scene's content
        Engine::Vector2 m_Position{};
        Engine::Vector2 m_Size{100, 100};
        float m_Rotation = 0;
        bool m_Active = true;
        std::vector<std::string> m_Animations; // extra animation states ("Sway", "Bob", "Glow", "Spin", "Splash")
    };
    std::string m_Name;
    // The ground's picture, also laid behind the scene over the whole screen (a wider or taller window than
    // the design then shows the place continued, softly, rather than the table felt).
    std::string m_Backdrop;
    std::vector<Object> m_Objects;

    RestorationScene* Instantiate(Engine::SceneObject* parent) const;

    // The states an object may carry besides "Reveal" and "Conceal".
    static bool KnownAnimation(const std::string& name);
};

} // namespace Velmora::Restoration::Playback
