#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Code/Game/GameMode/GameSessionPreSettlementRoutine.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {
class SpriteRenderer;
}
namespace Velmora::Game {
class CardEntity;
class RackedCardCollection;
}

namespace Velmora::Data::Campaign {

// The help before a level on a helping-hand streak: the table dims, one tier routine per step of the
// streak takes its place above the table (side by side) and sends its card into the rack, then the table
// lights up again. Runs among the game mode's steps before play.
class HelpingHandPayoutRoutine : public Game::GameSessionPreSettlementRoutine {
public:
    static constexpr float INVOKATION_DELAY = 0.05f;
    static constexpr float CONVERSION_DELAY = 0.25f;
    static constexpr float BACKDROP_FADE = 0.15f;
    static constexpr float BACKDROP_ALPHA = 0.5f;
    static constexpr const char* BACKDROP_NAME = "Helping Hand Background";
    static constexpr const char* STREAK_ERROR = "can't create payout routine for streak: {0}. streak must be within range 1-3";

    // The routine and its tier routines for a streak of 1 to 3, none begun; any other streak is a range
    // error naming it.
    static HelpingHandPayoutRoutine* Create(int streak);
    // Where tier routine `index` of `count` stands (world units).
    static Engine::Vector2 PlacementPosition(int count, int index);

    const std::vector<Engine::Handle<Routine>>& PayoutRoutines() const { return m_PayoutRoutines; }
    // Every tier routine has finished.
    bool Complete() const;
    Engine::SpriteRenderer* Backdrop() const { return m_Backdrop.Get(); }

    void Begin() override;

private:
    Engine::Coroutine Run();

    std::vector<Engine::Handle<Routine>> m_PayoutRoutines;
    std::vector<std::shared_ptr<const bool>> m_Completion;
    Engine::Handle<Engine::SpriteRenderer> m_Backdrop;
};

// A tier that adds random rank cards at the end of the rack: they appear above the table in a flash, then
// fly one after the other into the slots after the last rack card.
class HelpingHandRankCardPayoutRoutine : public Routine {
public:
    static constexpr float DURATION = 1.0f;
    static constexpr float SEPARATION = 0.15f;
    static constexpr const char* NO_RACK_ERROR = "failed to resolve mandatory RackedCardCollection reference";

    virtual int PayoutTotal() const = 0;
    virtual float PayoutDelay() const { return 0.25f; }
    virtual int ConversionSortingLayer() const { return 1; }

    void Begin() override;

    // Cards the helping hand has sent toward the rack and not yet put in it: later flights aim past them.
    static int CardsInFlight() { return s_InFlight; }

protected:
    void OnDestroy() override { Land(); }

private:
    Engine::Coroutine Run(Engine::Handle<Game::RackedCardCollection> rack);
    // This routine's cards no longer count as on their way (landed, or the routine is gone).
    void Land();
    static inline int s_InFlight = 0;
    int m_InFlight = 0;
};

class HelpingHandTier1PayoutRoutine : public HelpingHandRankCardPayoutRoutine {
public:
    int PayoutTotal() const override { return 1; }
};

class HelpingHandTier2PayoutRoutine : public HelpingHandRankCardPayoutRoutine {
public:
    int PayoutTotal() const override { return 1; }
    int ConversionSortingLayer() const override { return 2; }
};

// The top tier: a wild card appears in a flash and slips into the rack at a random place inside it, the
// cards behind it moving back one slot.
class HelpingHandTier3PayoutRoutine : public Routine {
public:
    static constexpr float DURATION = 1.0f;
    static constexpr float PAYOUT_DELAY = 0.25f;

    // Where the wild card goes in a rack of `count` cards: a random slot strictly inside the rack, from
    // the second to the one before last; with two cards the second slot, with one or none the end.
    static int InsertionIndex(int count);

    void Begin() override;

private:
    Engine::Coroutine Run(Engine::Handle<Game::RackedCardCollection> rack);
};

} // namespace Velmora::Data::Campaign
