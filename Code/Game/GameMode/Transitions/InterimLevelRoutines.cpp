#include "Code/Game/GameMode/Transitions/InterimLevelRoutines.h"

#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

InterimLevelCompleteSequence* InterimLevelCompleteSequence::Create(GameMode& game, std::shared_ptr<GameResults> results) {
    auto* sequence = Routine::Create<InterimLevelCompleteSequence>();
    sequence->m_Results = results;
    // The banner may outlive this sequence, so its callback holds a handle and does nothing once
    // the sequence is gone.
    Engine::Handle<InterimLevelCompleteSequence> self(sequence);
    if (ISessionViews* views = ISessionViews::Current())
        views->OpenLevelComplete(game, results, [self] {
            if (self) self->Complete();
        });
    return sequence;
}

void InterimLevelCompleteSequence::Complete() {
    if (ISessionViews* views = ISessionViews::Current()) views->UnloadGameView();
    // Copied before completion is flagged, so the call below no longer depends on this object's
    // member.
    auto done = OnSequenceComplete;
    SetCompleted(true);
    if (done) done(0);
}

float InterimLevelFailRoutine::FlingStep(int targetFrameRate) {
    return SPEED_MULTIPLIER / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60);
}

int InterimLevelFailRoutine::FlingFrames(int targetFrameRate) {
    const float dt = FlingStep(targetFrameRate);
    float y = 0, vy = 0.25f;
    int frames = 0;
    // At 60 fps the step is 0.125, and y passes -5.775 on frame 30, about half a second. The frame
    // cap bounds the loop at extreme rates.
    while (y > -(ORTHOGRAPHIC_SIZE + 0.775f) && frames < 100000) {
        y += vy * dt;
        vy -= dt;
        ++frames;
    }
    return frames;
}

InterimLevelFailRoutine* InterimLevelFailRoutine::Create(GameMode&) { return Routine::Create<InterimLevelFailRoutine>(); }

void InterimLevelFailRoutine::Begin() { StartCoroutine(Fling()); }

Engine::Coroutine InterimLevelFailRoutine::Fling() {
    SessionInputScope input;
    const int frames = FlingFrames(Engine::Time::TargetFrameRate());
    for (int i = 0; i < frames; ++i) co_await Engine::EndOfFrame{};
    input.Dispose();
    SetCompleted(true);
}

} // namespace Velmora::Game
