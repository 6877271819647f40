#include "Code/Restoration/SkeletalTrackPlayback.h"

#include <memory>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Backend/Input.h"

namespace Velmora::Restoration {

void SkeletalTrackPlayback::SetTarget(Engine::SkeletonAnimation* target) { m_Target.Reset(target); }

void SkeletalTrackPlayback::OnStart() { StartCoroutine(PlaybackRoutine()); }

Engine::Coroutine SkeletalTrackPlayback::PlaybackRoutine() {
    co_await Engine::EndOfFrame{};
    if (!m_Target.Get()) co_return;
    for (;;) {
        co_await Engine::WaitUntil([this] { return Engine::Input::KeyUp(m_PlaybackTrigger); });
        Engine::SkeletonAnimation* target = m_Target.Get();
        if (!target) co_return;
        if (!target->SetAnimation(0, m_TrackName, false)) {
            // An unknown name (logged by the skeleton): wait for the next release.
            co_await Engine::NextFrame{};
            continue;
        }
        ++m_Plays;
        std::weak_ptr<Engine::TrackEntry> entry = target->CurrentEntry(0);
        co_await Engine::WaitUntil([entry] {
            auto e = entry.lock();
            return !e || e->completeRaised;
        });
        // The release that ended a wait is not a new trigger.
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora::Restoration
