/*
 * Turns a streak of one to three into cards flown into the rack while the table is dimmed. The
 * main routine builds the tier routines, places them, starts them a moment apart and waits on
 * their shared completion flags, so a tier that never finishes would hold up play. A tier hides
 * its new card behind a flash, flies it along a curve to a rack slot and hands it over. Rank-card
 * tiers overlap in time, so they share a static count of cards on their way to choose their slots.
 * Cards and rack are held by handles, since either may vanish during a wait.
 */
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandPayoutRoutine.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Campaigns/HelpingHand/Routines/HelpingHandCardConversionAnimator.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/Time/Time.h"

namespace Velmora::Data::Campaign {

using Game::CardEntity;
using Game::RackedCardCollection;
using Engine::Vector3;

namespace {

// The outer index is the number of tiers less one, the inner one the tier's place from left to
// right. In a row of three the middle place sits 0.1 higher.
const std::array<std::vector<Engine::Vector2>, 3>& PlacementPositionLookup() {
    static const std::array<std::vector<Engine::Vector2>, 3> lookup = {
        std::vector<Engine::Vector2>{{0, 0}},
        std::vector<Engine::Vector2>{{-1, 0}, {1, 0}},
        std::vector<Engine::Vector2>{{-1, 0}, {0, 0.1f}, {1, 0}},
    };
    return lookup;
}

RackedCardCollection* FindRack() {
    auto* rack = Engine::SceneManager::FindComponent<RackedCardCollection>(true);
    if (!rack) throw std::runtime_error(HelpingHandRankCardPayoutRoutine::NO_RACK_ERROR);
    return rack;
}

// Quadratic curve that starts at a, ends exactly at c and is only pulled toward b: halfway along,
// the point is a/4 + b/2 + c/4.
Vector3 Bezier(Vector3 a, Vector3 b, Vector3 c, float t) {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

// Above the slot and a little to its left: the cards drop into the rack from there.
Vector3 ControlPoint(const RackedCardCollection& rack, int slot) { return rack.RackPosition(slot) + Vector3{-0.5f, 5.5f, 0}; }

// Distance 1 is used for a card just created and 0 for one lying in the rack. A card without a
// renderer is passed over.
void SetPseudoDistance(CardEntity& card, float distance) {
    if (auto* renderer = card.CardRenderer()) renderer->SetPseudoDistance(distance);
}

// The flash that brings `cards` onto the table: they stay out of sight until the light has swelled.
Engine::Coroutine Conversion(Vector3 position, int order, std::vector<Engine::Handle<CardEntity>> cards) {
    for (auto& card : cards)
        if (CardEntity* c = card.Get()) c->Owner().SetActive(false);
    HelpingHandCardConversionAnimator* effect = HelpingHandCardConversionAnimator::Create();
    effect->GetTransform().SetPosition(position);
    effect->SetSortingLayer(Game::CardEntityCollection::SORTING_LAYER_PATH());
    effect->SetSortingOrder(order);
    effect->SetConversionDelay(HelpingHandPayoutRoutine::CONVERSION_DELAY);
    // The callback holds its own copy of the handles and checks each one, because a card may be
    // destroyed before the light has swelled.
    effect->OnRevealed = [cards] {
        for (auto& card : cards)
            if (CardEntity* c = card.Get()) c->Owner().SetActive(true);
    };
    // The awaitable is taken before Begin, so an effect that finishes inside Begin is still waited
    // on correctly.
    auto done = effect->AwaitCompletion();
    effect->Begin();
    co_await done;
    // An effect that could not play still leaves its cards visible.
    for (auto& card : cards)
        if (CardEntity* c = card.Get()) c->Owner().SetActive(true);
}

} // namespace

HelpingHandPayoutRoutine* HelpingHandPayoutRoutine::Create(int streak) {
    // Checked before anything is created, so a streak of 0 or 4 throws without leaving routines
    // behind.
    if (streak <= 0 || streak > 3) throw std::out_of_range(Engine::TextFormat::Format(STREAK_ERROR, streak));
    // Tiers add up: a streak of 2 gives tiers 1 and 2. Their order here is also their order from
    // left to right and the order in which they start.
    std::vector<Routine*> tiers{Routine::Create<HelpingHandTier1PayoutRoutine>()};
    if (streak >= 2) tiers.push_back(Routine::Create<HelpingHandTier2PayoutRoutine>());
    if (streak >= 3) tiers.push_back(Routine::Create<HelpingHandTier3PayoutRoutine>());
    auto* payout = Routine::Create<HelpingHandPayoutRoutine>();
    for (Routine* tier : tiers) {
        payout->m_PayoutRoutines.emplace_back(tier);
        // The flag is shared, so it can still be read after the tier routine itself has been
        // destroyed.
        payout->m_Completion.push_back(tier->CompletionState());
    }
    return payout;
}

Engine::Vector2 HelpingHandPayoutRoutine::PlacementPosition(int count, int index) {
    // Both arguments are clamped, never rejected: a count of 5 uses the row of three, and index 7
    // of 2 gives the last place, {1, 0}.
    const auto& row = PlacementPositionLookup()[static_cast<size_t>(std::clamp(count, 1, 3) - 1)];
    return row[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(row.size()) - 1))];
}

bool HelpingHandPayoutRoutine::Complete() const {
    return std::all_of(m_Completion.begin(), m_Completion.end(), [](const auto& done) { return *done; });
}

// The tiers are placed before the sequence starts because each one reads its own position to
// decide where its card appears.
void HelpingHandPayoutRoutine::Begin() {
    const int count = static_cast<int>(m_PayoutRoutines.size());
    for (int i = 0; i < count; ++i)
        if (Routine* tier = m_PayoutRoutines[static_cast<size_t>(i)].Get()) {
            const Engine::Vector2 p = PlacementPosition(count, i);
            tier->GetTransform().SetPosition({p.x, p.y, 0});
        }
    StartCoroutine(Run());
}

Engine::Coroutine HelpingHandPayoutRoutine::Run() {
    // The dim over the table, a child of this routine so it never outlives it.
    // At least 18 x 14 units, and the whole view of a taller or wider table camera.
    auto* backdropObject = Engine::SceneObject::Create(BACKDROP_NAME, &Owner());
    Vector3 centre{0, 0, 0};
    Engine::Vector2 size{18, 14};
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const Vector3 p = camera->GetTransform().Position();
        centre = {p.x, p.y, 0};
        // The extra unit leaves half a unit beyond the view on either side: a half width of 10
        // gives 21, while one of 8 gives 17 and stays at 18.
        size = {std::max(size.x, 2 * camera->HalfWidth() + 1), std::max(size.y, 2 * camera->HalfHeight() + 1)};
    }
    backdropObject->GetTransform().SetPosition(centre);
    backdropObject->GetTransform().SetLocalScale({size.x, size.y, 1});
    auto* backdrop = backdropObject->AddComponent<Engine::SpriteRenderer>();
    backdrop->SetSprite(Engine::Sprite::White(4, 4.0f));
    backdrop->SetSortingLayerId(Game::CardEntityCollection::SORTING_LAYER_RACKED());
    backdrop->SetSortingOrder(-100);
    backdrop->SetColor(Engine::Color::Black().WithAlpha(0));
    m_Backdrop.Reset(backdrop);
    // The coroutine reads `this` through the lambda object, so that object must outlive it. As a
    // local of Run, which awaits both fades, it does.
    auto fade = [this](float from, float to) -> Engine::Coroutine {
        // The first pass writes `from` and the clamped last one writes exactly `to`. Fading in,
        // 0.06 s of 0.15 s gives t = 0.4 and an alpha of 0.2.
        for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
            const float t = std::clamp(elapsed / BACKDROP_FADE, 0.0f, 1.0f);
            if (auto* b = m_Backdrop.Get()) b->SetColor(Engine::Color::Black().WithAlpha(from + (to - from) * t));
            if (t >= 1) co_return;
            co_await Engine::NextFrame{};
        }
    };
    co_await StartCoroutine(fade(0, BACKDROP_ALPHA));
    for (auto& handle : m_PayoutRoutines) {
        if (Routine* tier = handle.Get()) {
            // A tier that cannot begin (no rack) is passed over: the level still becomes playable.
            try {
                tier->Begin();
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("[HelpingHandPayoutRoutine] ") + e.what());
                // The wait below ends only when every tier's flag is true, so a tier that failed
                // to begin is finalised here instead of being left pending.
                if (!tier->Completed()) tier->FinaliseRoutine();
            }
        }
        // Tiers are started, not awaited, so they play overlapped, with starts about 0.05 s apart.
        co_await Engine::WaitSeconds(INVOKATION_DELAY);
    }
    while (!Complete()) co_await Engine::EndOfFrame{};
    co_await StartCoroutine(fade(BACKDROP_ALPHA, 0));
    if (auto* b = m_Backdrop.Get()) Engine::SceneObject::Destroy(&b->Owner());
    FinaliseRoutine();
}

// The rack is looked up here and not in the coroutine, so that a missing rack throws straight to
// the caller, which catches it and moves on.
void HelpingHandRankCardPayoutRoutine::Begin() {
    RackedCardCollection* rack = FindRack();
    StartCoroutine(Run(Engine::Handle<RackedCardCollection>(rack)));
}

Engine::Coroutine HelpingHandRankCardPayoutRoutine::Run(Engine::Handle<RackedCardCollection> rackHandle) {
    co_await Engine::WaitSeconds(PayoutDelay());
    const Vector3 position = GetTransform().Position();
    std::vector<Engine::Handle<CardEntity>> cards;
    for (int i = 0; i < PayoutTotal(); ++i) {
        RackedCardCollection* rack = rackHandle.Get();
        // With the rack gone, the cards made so far still go through the flash; the flights and
        // the deposit are then skipped.
        if (!rack) break;
        Data::Card::RankCardModel record(Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); }));
        record.SetPosition({position.x, position.y});
        Game::RankCard* card = Game::Card::CardEntityFactory::Create<Game::RankCard>(record);
        if (!card) continue;
        card->AddBehaviour<Game::Card::RandomBehaviour>();
        // Kept with the table, so a level left meanwhile takes the card with it.
        if (Engine::SceneObject* table = rack->Owner().Parent()) card->Owner().SetParent(table, true);
        card->GetTransform().SetPosition(position);
        card->SetSortingLayer(Game::CardEntityCollection::SORTING_LAYER_RACKED());
        // Later slots get lower priorities, two apart: with 5 cards in the rack the first new card
        // gets -12 and the next -14.
        card->SetSortingPriority((rack->CardCount() + i) * -2 - 2);
        SetPseudoDistance(*card, 1);
        cards.emplace_back(card);
    }
    co_await Conversion(position, ConversionSortingLayer(), cards);

    // Each card aims past the rack's cards and the helping-hand cards already on their way.
    m_InFlight = static_cast<int>(cards.size());
    // Raised before the slots are worked out, so the formula below can take this routine's own
    // share off again.
    s_InFlight += m_InFlight;
    struct Flight {
        Engine::Handle<CardEntity> card;
        int slot;
        Vector3 origin, control;
        float elapsed = 0;
    };
    auto flights = std::make_shared<std::vector<Flight>>();
    // The flights below keep pointers into this vector, so it must not reallocate while they are
    // added.
    flights->reserve(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        RackedCardCollection* rack = rackHandle.Get();
        CardEntity* card = cards[i].Get();
        if (!rack || !card) continue;
        // With 5 cards in the rack, one from another tier on its way and one of our own, this is 5
        // + 2 - 1 + 0 = 6, just past the other's slot 5. When that one lands, the rack count rises
        // as the flight count falls, and the sum holds.
        const int slot = rack->CardCount() + s_InFlight - static_cast<int>(cards.size()) + static_cast<int>(i);
        flights->push_back({cards[i], slot, card->GetTransform().Position(), ControlPoint(*rack, slot)});
        Flight* flight = &flights->back();
        // The lambda captures nothing, since the temporary lambda object is gone after this
        // statement while the coroutine runs on. Parameters live in the coroutine, and `keep`
        // holds the vector that `f` points into.
        StartCoroutine([](std::shared_ptr<std::vector<Flight>> keep, Flight* f, Engine::Handle<RackedCardCollection> r) -> Engine::Coroutine {
            for (;; f->elapsed += Engine::Time::DeltaTime()) {
                CardEntity* c = f->card.Get();
                RackedCardCollection* rack = r.Get();
                if (!c || !rack) co_return;
                const float t = std::clamp(f->elapsed / DURATION, 0.0f, 1.0f);
                // The end point is read anew each frame, so the card still meets its slot if the
                // rack's layout shifts during the flight.
                c->GetTransform().SetPosition(Bezier(f->origin, f->control, rack->RackPosition(f->slot), t));
                SetPseudoDistance(*c, std::clamp(1 - t, 0.0f, 1.0f));
                if (t >= 1) co_return;
                co_await Engine::NextFrame{};
            }
        }(flights, flight, rackHandle));
        co_await Engine::WaitSeconds(SEPARATION);
    }
    // The last card has already flown for SEPARATION, so 0.85 s more completes its 1 s.
    co_await Engine::WaitSeconds(DURATION - SEPARATION);
    // Counting down and depositing happen without a wait between them, so no other routine sees
    // these cards missing from both counts.
    Land();
    if (RackedCardCollection* rack = rackHandle.Get())
        for (auto& card : cards)
            if (CardEntity* c = card.Get()) {
                rack->Deposit(*c);
                SetPseudoDistance(*c, 0);
            }
    SetCompleted(true);
}

void HelpingHandRankCardPayoutRoutine::Land() {
    // Clearing the own share makes a second call harmless: OnDestroy calls this again after a
    // normal landing.
    s_InFlight = std::max(0, s_InFlight - m_InFlight);
    m_InFlight = 0;
}

int HelpingHandTier3PayoutRoutine::InsertionIndex(int count) {
    // Five cards ask for Range(1, 4). Two cards would make both bounds 1, so they have their own
    // case. Below that the index is the count itself: 1 goes after the single card, 0 into an
    // empty rack.
    if (count >= 3) return Engine::Random::Range(1, count - 1);
    if (count == 2) return 1;
    return std::max(count, 0);
}

void HelpingHandTier3PayoutRoutine::Begin() {
    RackedCardCollection* rack = FindRack();
    StartCoroutine(Run(Engine::Handle<RackedCardCollection>(rack)));
}

// Every way out sets the completed flag, because the payout routine waits for it before lighting
// the table again.
Engine::Coroutine HelpingHandTier3PayoutRoutine::Run(Engine::Handle<RackedCardCollection> rackHandle) {
    co_await Engine::WaitSeconds(PAYOUT_DELAY);
    RackedCardCollection* rack = rackHandle.Get();
    if (!rack) {
        SetCompleted(true);
        co_return;
    }
    const Vector3 position = GetTransform().Position();
    Data::Card::WildCardModel record;
    record.SetPosition({position.x, position.y});
    Game::WildCard* created = Game::Card::CardEntityFactory::Create<Game::WildCard>(record);
    if (!created) {
        SetCompleted(true);
        co_return;
    }
    Engine::Handle<CardEntity> card(created);
    if (Engine::SceneObject* table = rack->Owner().Parent()) created->Owner().SetParent(table, true);
    created->GetTransform().SetPosition(position);
    created->SetSortingLayer(Game::CardEntityCollection::SORTING_LAYER_RACKED());
    SetPseudoDistance(*created, 1);
    // Chosen once, before the flash, and kept for the draw order, the flight and the insertion, so
    // that all three agree on the slot.
    const int index = InsertionIndex(rack->CardCount());
    created->SetSortingPriority(RackedCardCollection::SortingOrderForPosition(index));
    co_await Conversion(position, 1, {card});

    // The flash took several frames, so the earlier rack pointer may be stale and is fetched again
    // from its handle.
    rack = rackHandle.Get();
    if (!rack || !card) {
        SetCompleted(true);
        co_return;
    }
    // The cards before the slot come up one place in the draw order; those from it on move back a slot.
    std::vector<std::pair<Engine::Handle<CardEntity>, int>> moving;
    const auto before = rack->Cards();
    for (int j = 0; j < static_cast<int>(before.size()); ++j) {
        CardEntity* c = before[static_cast<size_t>(j)];
        if (!c) continue;
        if (j < index) c->SetSortingPriority(RackedCardCollection::SortingOrderForPosition(j - 1));
        else moving.emplace_back(Engine::Handle<CardEntity>(c), j);
    }
    const Vector3 start = card->GetTransform().Position();
    const Vector3 startScale = card->GetTransform().LocalScale();
    // It shrinks to the rack's card size (0.75 of its own when the rack holds none to match).
    Vector3 endScale = startScale * 0.75f;
    if (CardEntity* first = rack->First()) endScale = first->GetTransform().LocalScale();
    const Vector3 control = ControlPoint(*rack, index);
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        rack = rackHandle.Get();
        CardEntity* c = card.Get();
        if (!rack || !c) {
            SetCompleted(true);
            co_return;
        }
        const float t = std::clamp(elapsed / DURATION, 0.0f, 1.0f);
        for (const auto& [other, j] : moving)
            if (CardEntity* o = other.Get()) {
                // With index 2 in a rack of five, cards 2, 3 and 4 slide to slots 3, 4 and 5,
                // leaving slot 2 open for the wild card.
                const Vector3 from = rack->RackPosition(j), to = rack->RackPosition(j + 1);
                o->GetTransform().SetPosition(from + (to - from) * t);
            }
        c->GetTransform().SetLocalScale(startScale + (endScale - startScale) * t);
        c->GetTransform().SetPosition(Bezier(start, control, rack->RackPosition(index), t));
        SetPseudoDistance(*c, 1 - t);
        // Leaving only after the writes for t = 1 puts the cards exactly on their slots before the
        // insertion.
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
    // The rack may have lost cards during the flight, so the index is capped at its present count:
    // index 3 with 2 cards left becomes 2, the end.
    if (RackedCardCollection* r = rackHandle.Get(); r && card) r->Insert(*card.Get(), std::min(index, r->CardCount()), true);
    SetCompleted(true);
}

} // namespace Velmora::Data::Campaign
