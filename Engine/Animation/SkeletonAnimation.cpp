/*
 * Plays named clips over an object and its children, one clip at a time. SetSkeletonData stores
 * the clips, wires the sprite lookup into the binder and records the setup pose; SetAnimation then
 * creates a track entry, and Update advances that entry, applies the pose and raises Complete. The
 * entry is shared so that it can outlive its replacement while Update is still using it.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Engine {

// A null clip is ignored, and a clip whose name is already present replaces the old one.
SkeletonData& SkeletonData::Add(std::shared_ptr<AnimationClip> clip) {
    if (clip) animations[clip->Name()] = std::move(clip);
    return *this;
}

std::shared_ptr<AnimationClip> SkeletonData::Find(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json) {
    auto it = json.is_object() ? json.find("animations") : json.end();
    if (!json.is_object() || it == json.end() || !it->is_array()) {
        Log::Warning("[Skeleton] data has no \"animations\" array");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    for (auto& a : *it) {
        auto clip = AnimationClip::FromJson(a);
        // One unreadable clip rejects the whole set, so callers get either all of the animations
        // or null.
        if (!clip) return nullptr;
        data->Add(clip);
    }
    return data;
}

float TrackEntry::AnimationTime() const {
    float d = Duration();
    if (d <= 0) return 0;
    // With a duration of 2 and a track time of 5, a looping entry samples at 1 and a non-looping
    // one holds at 2. The check above keeps fmod from dividing by zero.
    return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

void SkeletonAnimation::OnCreate() { m_binder.SetRoot(&Owner()); }

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    m_data = std::move(data);
    m_track0.reset();
    m_binder.SetRoot(&Owner());
    // The lambda reads m_data when it is called, so it follows whatever data is current.
    m_binder.SetSpriteLookup([this](const std::string& name) -> std::shared_ptr<Sprite> {
        if (!m_data) return nullptr;
        auto it = m_data->sprites.find(name);
        return it == m_data->sprites.end() ? nullptr : it->second;
    });
    CaptureSetupPose();
}

void SkeletonAnimation::CaptureSetupPose() {
    m_setup.clear();
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        auto& t = o->GetTransform();
        // Parts are held by handle, so SetToSetupPose can skip those destroyed since the capture.
        m_setup.push_back({Handle<SceneObject>(o), t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
        for (auto* c : o->Children()) walk(c);
    };
    walk(&Owner());
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) Log::Warning("[Skeleton] only track 0 is kept; track " + std::to_string(track) + " used as 0");
    auto clip = m_data ? m_data->Find(name) : nullptr;
    // An unknown name leaves the entry that is already playing untouched.
    if (!clip) {
        Log::Warning("[Skeleton] " + Owner().Name() + " has no animation \"" + name + "\"");
        return nullptr;
    }
    // A fresh entry resets time and completion, and drops the component's hold on the old one so
    // that weak references to it can expire.
    m_track0 = std::make_shared<TrackEntry>();
    m_track0->animation = clip;
    m_track0->loop = loop;
    // Shows the first pose at once instead of waiting for the next Update.
    m_binder.Apply(*clip, 0.0f);
    return m_track0.get();
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) { return track == 0 ? m_track0.get() : nullptr; }

void SkeletonAnimation::ClearTracks() { m_track0.reset(); }

void SkeletonAnimation::SetToSetupPose() {
    for (auto& s : m_setup)
        if (SceneObject* o = s.part.Get()) {
            auto& t = o->GetTransform();
            t.SetLocalPosition(s.position);
            t.SetLocalRotation(s.rotation);
            t.SetLocalScale(s.scale);
        }
}

void SkeletonAnimation::Update(float dt) {
    if (!m_track0) return;
    std::shared_ptr<TrackEntry> keep = m_track0; // a completion handler may replace the entry
    TrackEntry& e = *keep;
    float before = e.trackTime;
    // Negative steps count as zero, so track time never runs backwards and the pass comparison
    // below stays valid.
    e.trackTime += std::max(0.0f, dt * m_timeScale * e.timeScale);
    m_binder.Apply(*e.animation, e.AnimationTime());
    float d = e.Duration();
    bool completed;
    // A looping entry completes when it crosses a multiple of its duration: with 2 seconds, going
    // from 1.9 to 2.1 moves the floor from 0 to 1. Otherwise completeRaised limits the event to
    // once.
    if (e.loop && d > 0) completed = std::floor(e.trackTime / d) > std::floor(before / d);
    else completed = !e.completeRaised && e.trackTime >= d;
    if (completed) {
        e.completeRaised = true;
        // Raised after the pose is applied, so handlers see the parts where the clip has put them.
        Complete.Raise(e);
    }
}

void SkeletonAnimation::SetSorting(const std::string& layerName, int order) {
    for (auto* r : Owner().GetComponentsInChildren<Renderer>(true)) {
        r->SetSortingLayerName(layerName);
        r->SetSortingOrder(order);
    }
}

} // namespace Velmora::Engine
