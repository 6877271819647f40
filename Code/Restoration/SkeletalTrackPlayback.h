#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class SkeletonAnimation;
}

namespace Velmora::Restoration {

// Replays one animation of a skeleton each time a key is released: the animation named by the track name
// plays once on track 0, from its beginning; releases while it plays are ignored until it has completed or
// ended (replaced or cleared by something else).
class SkeletalTrackPlayback : public Engine::Component {
public:
    void SetTarget(Engine::SkeletonAnimation* target);
    void SetTrackName(std::string name) { m_TrackName = std::move(name); }
    void SetPlaybackTrigger(std::string key) { m_PlaybackTrigger = std::move(key); }
    const std::string& PlaybackTrigger() const { return m_PlaybackTrigger; }
    // How many times the animation has been started.
    int Plays() const { return m_Plays; }

protected:
    void OnStart() override;

private:
    Engine::Coroutine PlaybackRoutine();

    Engine::Handle<Engine::SkeletonAnimation> m_Target;
    std::string m_TrackName;
    std::string m_PlaybackTrigger = "Space";
    int m_Plays = 0;
};

} // namespace Velmora::Restoration
