#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/ClipBinder.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Engine {

class Sprite;

// A rig's shared data: named clips (a duration with transform and sprite keys on its parts) and the sprites
// those keys name.
class SkeletonData {
public:
    std::map<std::string, std::shared_ptr<AnimationClip>> animations;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;

    SkeletonData& Add(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> Find(const std::string& name) const;
    // {"animations":[clip, ...]} with clips as AnimationClip::FromJson reads them; sprites are added by code.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json);
};

// What plays on a track.
struct TrackEntry {
    std::shared_ptr<AnimationClip> animation;
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1.0f;
    bool completeRaised = false;
    std::string Name() const { return animation ? animation->Name() : std::string(); }
    float Duration() const { return animation ? animation->Length() : 0.0f; }
    // A non-looping entry is complete once its time reaches the duration; a looping one after each pass.
    bool IsComplete() const { return trackTime >= Duration(); }
    float AnimationTime() const;
};

// Plays skeleton clips on track 0 over the parts (child objects) of its object. The parts' transforms at
// the time the data is set are the setup pose.
class SkeletonAnimation : public Component {
public:
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& Data() const { return m_data; }

    // Starts `name` from its beginning on a track (only track 0 is kept). Null (warning) for an unknown name.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* GetCurrent(int track);
    // The entry playing on a track, held weakly: it expires once the entry has ended (replaced or cleared).
    std::weak_ptr<TrackEntry> CurrentEntry(int track) const { return track == 0 ? m_track0 : nullptr; }
    void ClearTracks();
    void ClearTrack(int track) {
        if (track == 0) ClearTracks();
    }
    // Puts every part back to its captured setup transform.
    void SetToSetupPose();
    void Update(float dt);
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float s) { m_timeScale = s; }

    // Applies a sorting layer and order to every renderer of the rig.
    void SetSorting(const std::string& layerName, int order);

    // Raised when the current entry completes (every pass for a looping one).
    Event<TrackEntry&> Complete;
    ClipBinder& Binder() { return m_binder; }

    // How many are enabled on active objects: the animation system walks the scene for them only when some are.
    static int EnabledCount() { return s_enabled; }

protected:
    void OnCreate() override;
    // Final: the count must not depend on a subclass calling up.
    void OnEnable() final { ++s_enabled; }
    void OnDisable() final { --s_enabled; }

private:
    static inline int s_enabled = 0;
    struct SetupPose {
        Handle<SceneObject> part;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    void CaptureSetupPose();
    std::shared_ptr<SkeletonData> m_data;
    std::shared_ptr<TrackEntry> m_track0;
    std::vector<SetupPose> m_setup;
    ClipBinder m_binder;
    float m_timeScale = 1.0f;
};

} // namespace Velmora::Engine
