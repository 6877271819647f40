#pragma once
#include <map>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game::Card {

// The rope's skeletal-animation player, a timed stand-in: tracks play named clips ("animation" is
// the rope coming loose: it slides down and fades over CLIP_LENGTH seconds); the setup pose is the
// rope at rest.
class RopeAnimationPlayer : public Engine::Component {
public:
    static constexpr float CLIP_LENGTH = 0.4f;

    void SetAnimation(int track, const std::string& name, bool loop);
    bool TrackComplete(int track) const;
    bool HasTrack(int track) const { return m_Tracks.count(track) > 0; }
    void ClearTracks() { m_Tracks.clear(); }
    void SetToSetupPose();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Track {
        std::string Name;
        bool Loop = false;
        float Time = 0;
    };
    void Pose(float t);
    std::map<int, Track> m_Tracks;
    Engine::Vector3 m_SetupPosition{};
};

} // namespace Velmora::Game::Card
