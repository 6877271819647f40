/*
 * Runs the end of a won level as one coroutine that awaits its stages in turn: layout, leftover
 * rack cards, rack-up, finish. Create wires the routine up through OnRoutineInit and starts it
 * with Begin. The stages share the handle of the level-complete view, whose disappearance lets the
 * next stage start, and the skip flag, which OnSkip sets from outside the coroutine and the stages
 * check as they go. The exit context is filled when the rack-up view closes and decides whether
 * the end is reported.
 */
#include "Code/UI/Routine/LevelCompleteSequenceRoutine.h"

#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollectionRemainingHandler.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/UI/SessionScreenOverrides.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewAnimator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

namespace {
// A UI world point (screen pixels) on the table's plane.
Engine::Vector3 ScreenToTable(Engine::Vector3 screen) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the point is returned unconverted, still in pixels.
    if (!camera) return screen;
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The depth from the conversion is dropped, so targets lie at z = 0.
    world.z = 0;
    return world;
}
} // namespace

LevelCompleteSequenceRoutine* LevelCompleteSequenceRoutine::Create(Game::GameMode& game,
                                                                   std::shared_ptr<Game::GameResults> results,
                                                                   int restorationTokens) {
    LevelCompleteSequenceRoutineModel model;
    model.Game = &game;
    model.Results = std::move(results);
    model.RestorationTokens = restorationTokens;
    auto* routine = Routine::Create<LevelCompleteSequenceRoutine>();
    // If the setup throws, the new object is destroyed before the exception goes on to the caller,
    // so no routine that never began stays in the scene.
    try {
        routine->OnRoutineInit(std::move(model));
    } catch (...) {
        Engine::SceneObject::Destroy(&routine->Owner());
        throw;
    }
    routine->Begin();
    return routine;
}

void LevelCompleteSequenceRoutine::OnRoutineInit(LevelCompleteSequenceRoutineModel input) {
    m_GameInstance.Reset(input.Game);
    // Empty results stand in for missing ones, so later stages can read m_GameResults without a
    // null check.
    m_GameResults = input.Results ? input.Results : std::make_shared<Game::GameResults>();
    m_RestorationTokens = input.RestorationTokens;
    auto* handler = Engine::SceneManager::FindComponent<Game::RackedCardCollectionRemainingHandler>(true);
    if (!handler) throw std::runtime_error(NO_RACK_HANDLER_ERROR);
    m_RackHandler.Reset(handler);
    if (input.Game) m_ClearedCardCollection.Reset(input.Game->Owner().GetComponentInChildren<Game::ClearedCardCollection>(true));
    if (handler->ResolutionApplicable()) {
        Game::RackedCardCollection* rack = handler->RackedCollection();
        // The share is fixed here, while the rack still holds its cards, and does not change as
        // they are converted. The division is an integer one: a rack score of 500 over 3 cards
        // gives 166 for each star, 498 together.
        const int perCard = ScorePerCard(m_GameResults->RackScore, rack ? rack->CardCount() : 0);
        Engine::Handle<Game::ScoreCounter> score(input.Game ? input.Game->GetScoreCounter() : nullptr);
        // The routine is the key, so that RemoveAll(this) can take the listener off at the end.
        // The lambda holds a handle and a number rather than the routine itself.
        handler->OnStarParticleReachedTarget.AddKeyed(this, [score, perCard](Engine::SpriteRenderer*) {
            if (score) score->Increment(perCard);
            SessionScreenOverrides::OnStarParticleReceived();
        });
    }
}

void LevelCompleteSequenceRoutine::Begin() { StartCoroutine(PerformLevelCompleteSequence()); }

Engine::Coroutine LevelCompleteSequenceRoutine::PerformLevelCompleteSequence() {
    // Missing music costs a warning and nothing more; the rewards are shown all the same.
    try {
        Audio::AudioCueProvider::FetchCue<Audio::MusicCueLevelComplete>().Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LevelCompleteSequenceRoutine] no level-complete music: ") + e.what());
    }
    m_Phase = Phase::ViewLayout;
    co_await StartCoroutine(AwaitCompleteViewLayout());
    m_Phase = Phase::RackResolution;
    co_await StartCoroutine(AwaitRackResolution());
    m_Phase = Phase::Rackup;
    co_await StartCoroutine(AwaitRackupView());
    m_Phase = Phase::Finishing;
    // This has to wait for the rack stage, whose stars ask the game screen for their target.
    if (Game::ISessionViews* views = Game::ISessionViews::Current()) views->UnloadGameView();
    if (m_RackHandler) m_RackHandler->OnStarParticleReachedTarget.RemoveAll(this);
    // The value is present once the rack-up view has raised its close event. Without it the music
    // is not faded here and OnSequenceComplete is not called, but the routine is still marked
    // completed below.
    if (m_ExitContext) {
        Audio::AudioCueSource* source = nullptr;
        if (Audio::AudioHandler::FetchCueSourceForCueType<Audio::MusicCueLevelComplete>(source) && source)
            source->FadeOut(MUSIC_FADE_DURATION);
        if (OnSequenceComplete) OnSequenceComplete(*m_ExitContext);
    } else {
        Engine::Log::Error("[error] failed to provide expected exit context .. ");
    }
    SetCompleted(true);
}

// Opens the first screen and returns when its entry animation has ended or, after a skip, when the
// screen is gone. Without game contents it assumes level 1 and a multiplier of 1.
Engine::Coroutine LevelCompleteSequenceRoutine::AwaitCompleteViewLayout() {
    Game::GameMode* game = m_GameInstance.Get();
    const int level = game && game->GameContents ? game->GameContents->LevelNumber : 1;
    const int multiplier = game && game->GameContents ? game->GameContents->RewardsMultiplier : 1;
    // A level total of 40 with a multiplier of 2 shows 80.
    const int payoutTotal = Game::LevelCompletePayoutTotalProvider(level).Total() * multiplier;
    LevelCompleteViewModel model;
    model.BaseCoins = payoutTotal;
    model.RackCoins = m_RackHandler ? m_RackHandler->RemainingCards() : 0;
    LevelCompleteView* view = UIViewController::CreateView<LevelCompleteView, LevelCompleteViewModel>(model);
    m_CompleteView.Reset(view);
    *m_EntryComplete = false;
    if (auto* animator = view->ViewAnimator()) {
        // The listener holds the flag weakly, so an animation that ends after the routine is gone
        // changes nothing. With no animator to raise the event, the flag is set at once, or the
        // wait below would not end.
        std::weak_ptr<bool> flag = m_EntryComplete;
        animator->OnEntryAnimationComplete.AddKeyed(this, [flag] {
            if (auto f = flag.lock()) *f = true;
        });
    } else {
        *m_EntryComplete = true;
    }
    Engine::Handle<LevelCompleteSequenceRoutine> self(this);
    view->OnWantsSkip = [self] {
        if (self) self->OnSkip();
    };
    auto entry = m_EntryComplete;
    co_await Engine::WaitUntil([entry] { return *entry; });
    // A skip during the entry also sets the flag, so the wait above ends early; the screen is then
    // still open until the fade's callback closes it.
    if (m_SkipRackResolution) {
        Engine::Handle<LevelCompleteView> complete = m_CompleteView;
        co_await Engine::WaitWhile([complete] { return complete.Get() != nullptr; });
    }
}

// Splits the skip in two: the flags change at once, so the running stage stops waiting, while the
// scene is changed in the fade's callback. The callback looks everything up again through the
// handle, because the routine may be gone by then.
void LevelCompleteSequenceRoutine::OnSkip() {
    LevelCompleteView* view = m_CompleteView.Get();
    if (!view) return;
    // Without its animator the screen closes without its exit.
    if (auto* animator = view->Owner().GetComponent<Animation::LevelCompleteViewAnimator>()) Engine::SceneObject::Destroy(animator);
    Engine::Handle<LevelCompleteSequenceRoutine> self(this);
    FadeView::FadeInOut([self] {
        LevelCompleteSequenceRoutine* sequence = self.Get();
        if (!sequence) return;
        if (sequence->m_RackHandler) sequence->m_RackHandler->CancelConversionRoutine();
        if (Game::ClearedCardCollection* pile = sequence->m_ClearedCardCollection.Get();
            pile && pile->Owner().ActiveInHierarchy() && pile->Enabled())
            pile->Owner().SetActive(false);
        if (LevelCompleteView* complete = sequence->m_CompleteView.Get()) complete->Close();
    }, SKIP_FADE_DURATION);
    // Set outside the callback so that the polling loop in AwaitRackResolution stops without
    // waiting for the fade. The entry flag must be set as well, since the animator that would have
    // raised it has just been destroyed.
    m_SkipRackResolution = true;
    *m_EntryComplete = true;
}

Engine::Coroutine LevelCompleteSequenceRoutine::AwaitRackResolution() {
    if (m_SkipRackResolution) co_return;
    if (m_RackHandler && m_RackHandler->ResolutionApplicable()) {
        Engine::Handle<LevelCompleteView> complete = m_CompleteView;
        Game::RackedCardCollectionRemainingHandler::ResolutionReferenceModel model;
        // The coin target is computed once and kept by value, so it stays usable after the view
        // closes; the star target is computed anew at each call.
        const Engine::Vector3 coinTarget = complete ? ScreenToTable(complete->CoinTarget()) : Engine::Vector3{};
        model.CoinTarget = [coinTarget] { return coinTarget; };
        model.StarTarget = [] { return ScreenToTable(SessionScreenOverrides::ScoreProgressScreenPosition()); };
        model.LevelCompleteViewAlive = [complete] { return complete.Get() != nullptr; };
        m_RackHandler->ProvideResolutionReferenceModel(std::move(model));
        // Started but not awaited, so the loop below can leave on a skip while the handler's
        // routine is still going.
        StartCoroutine(m_RackHandler->RemainingRackedCardsRoutine());
        Engine::Handle<Game::RackedCardCollectionRemainingHandler> handler = m_RackHandler;
        Engine::Handle<LevelCompleteSequenceRoutine> self(this);
        while (handler && handler->Resolving() && self && !m_SkipRackResolution) co_await Engine::EndOfFrame{};
    }
    if (Game::ClearedCardCollection* pile = m_ClearedCardCollection.Get()) {
        Engine::Transform& t = pile->Owner().GetTransform();
        const Engine::Vector3 from = t.Position();
        const Engine::Vector3 to = from + Engine::Vector3{0, -PILE_DROP_DISTANCE, 0};
        // The pile moves in a straight line over 0.15 seconds. With frames of 0.06 seconds it is
        // drawn 0, 1.2 and 2.4 units down; the next step passes the end, and the pile is hidden
        // without being placed at the full 3.
        for (float elapsed = 0; elapsed < PILE_DROP_DURATION;) {
            // The pile can be destroyed during the await, and the transform reference would then
            // dangle, so the handle is checked before each move.
            if (!m_ClearedCardCollection) break;
            const float k = std::clamp(elapsed / PILE_DROP_DURATION, 0.0f, 1.0f);
            t.SetPosition(from + (to - from) * k);
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::DeltaTime();
        }
        if (m_ClearedCardCollection) m_ClearedCardCollection->Owner().SetActive(false);
    }
    // After a skip, closing the view is left to the fade's callback.
    if (!m_SkipRackResolution)
        if (LevelCompleteView* view = m_CompleteView.Get()) view->Close();
    Engine::Handle<LevelCompleteView> complete = m_CompleteView;
    co_await Engine::WaitWhile([complete] { return complete.Get() != nullptr; });
}

Engine::Coroutine LevelCompleteSequenceRoutine::AwaitRackupView() {
    // Covers a skip that made AwaitRackResolution return at once, so the rack-up does not open
    // over a view that is still closing.
    if (m_SkipRackResolution && m_CompleteView) {
        Engine::Handle<LevelCompleteView> complete = m_CompleteView;
        co_await Engine::WaitWhile([complete] { return complete.Get() != nullptr; });
    }
    Game::GameMode* game = m_GameInstance.Get();
    const auto context = game && game->GameContents ? game->GameContents->LevelContext : Services::GameSessionContext::main;
    // Counts as progress with 0 retry attempts, but not with 1 or more; missing game contents also
    // count as progress.
    const bool progressed = !(game && game->GameContents) || game->GameContents->Retry.Attempts <= 0;
    RackupViewModel model(context, progressed, m_GameResults->Coins, m_GameResults->Stars, m_RestorationTokens);
    LevelCompleteRackupView* rackup = UIViewController::CreateView<LevelCompleteRackupView, RackupViewModel>(model);
    Engine::Handle<LevelCompleteSequenceRoutine> self(this);
    rackup->OnClose().Add([self](UIView*) {
        if (self) self->m_ExitContext = CompletionExitContext::Default;
    });
    Engine::Handle<LevelCompleteRackupView> handle(rackup);
    co_await Engine::WaitWhile([handle] { return handle.Get() != nullptr; });
}

} // namespace Velmora::UI
