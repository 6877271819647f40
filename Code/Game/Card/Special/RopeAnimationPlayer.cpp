#include "Code/Game/Card/Special/RopeAnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game::Card {

void RopeAnimationPlayer::OnCreate() { m_SetupPosition = GetTransform().LocalPosition(); }

void RopeAnimationPlayer::SetAnimation(int track, const std::string& name, bool loop) { m_Tracks[track] = Track{name, loop, 0}; }

bool RopeAnimationPlayer::TrackComplete(int track) const {
    auto it = m_Tracks.find(track);
    return it == m_Tracks.end() || (!it->second.Loop && it->second.Time >= CLIP_LENGTH);
}

void RopeAnimationPlayer::SetToSetupPose() { Pose(0); }

void RopeAnimationPlayer::Pose(float t) {
    GetTransform().SetLocalPosition(m_SetupPosition + Engine::Vector3{0, -0.6f * t, 0});
    if (auto* r = Owner().GetComponent<Engine::SpriteRenderer>()) {
        Engine::Color c = r->GetColor();
        c.a = 1.0f - t;
        r->SetColor(c);
    }
}

void RopeAnimationPlayer::OnUpdate() {
    auto it = m_Tracks.find(0);
    if (it == m_Tracks.end()) return;
    Track& track = it->second;
    track.Time += Engine::Time::DeltaTime();
    float t = track.Loop ? std::fmod(track.Time, CLIP_LENGTH) : std::min(track.Time, CLIP_LENGTH);
    if (track.Name == "animation") Pose(t / CLIP_LENGTH);
}

} // namespace Velmora::Game::Card
