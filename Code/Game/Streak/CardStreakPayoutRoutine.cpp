/*
 * Pays a streak reward as cards that fly from the streak icon into the rack. PayoutRoutine picks
 * the slot and blocks withdrawals; AwardRoutine creates the cards, opens a gap with
 * RackSpacingRoutine, launches a FlightRoutine per card and finally inserts them into the rack.
 * Subclasses supply only the reward type they handle and the card to create. Cards on their way
 * are also kept in m_Awarding, so that an undo can remove them. Until the final insert, the rack's
 * own list does not contain the new cards.
 */
#include "Code/Game/Streak/CardStreakPayoutRoutine.h"

#include <algorithm>
#include <cmath>

#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Game/Card/Animation/CardClearAnimation.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackDeposited.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Game::Streak {

// Prefers the assigned rack; otherwise it searches on each call and does not store the result.
// Callers must handle null.
RackedCardCollection* CardStreakPayoutRoutine::Rack() const {
    if (auto* rack = m_CardCollectionRacked.Get()) return rack;
    // The table is built when the level is prepared, under the game mode that holds this component.
    const Engine::SceneObject* root = Owner().Parent() ? Owner().Parent() : &Owner();
    return root->GetComponentInChildren<RackedCardCollection>(true);
}

Engine::Vector3 CardStreakPayoutRoutine::FetchExpectedStreakIconPositionInWorldSpace() const {
    // The offset is laid out for the reference screen; other sizes scale it with the screen.
    const float sx = static_cast<float>(Engine::Screen::Width()) / Engine::Screen::REFERENCE_WIDTH;
    const float sy = static_cast<float>(Engine::Screen::Height()) / Engine::Screen::REFERENCE_HEIGHT;
    // Measured back from the screen's far corner. At twice the reference width the horizontal
    // offset doubles too, so the icon keeps its relative place.
    const Engine::Vector3 screen{static_cast<float>(Engine::Screen::Width()) - ICON_OFFSET_X * sx,
                                 static_cast<float>(Engine::Screen::Height()) - ICON_OFFSET_Y * sy, 0};
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the cards start from the world origin.
    if (!camera) return {};
    const Engine::Vector3 p = camera->ScreenToWorldPoint(screen);
    return {p.x, p.y, 0};
}

void CardStreakPayoutRoutine::OnEnable() {
    // The flag keeps repeated enables from subscribing twice; OnDisable clears it together with
    // the subscription.
    if (m_ListeningForUndo) return;
    m_ListeningForUndo = true;
    Undo::UndoHandler::OnUndoPerformed.AddKeyed(this, [this] { OnUndoPerformed(); });
}

void CardStreakPayoutRoutine::OnDisable() {
    if (!m_ListeningForUndo) return;
    m_ListeningForUndo = false;
    Undo::UndoHandler::OnUndoPerformed.RemoveAll(this);
}

// Undo is unavailable while a payout runs, so this does not arise in play; should it, the cards in flight
// go and the rack settles.
void CardStreakPayoutRoutine::OnUndoPerformed() {
    if (m_Awarding.empty()) return;
    Engine::Log::Info("streak undo? should this be handled here .. ");
    // Must come first: a still running AwardRoutine would otherwise go on to insert the cards
    // hidden below.
    StopAllCoroutines();
    for (auto& card : m_Awarding)
        if (CardEntity* c = card.Get()) c->Owner().SetActive(false);
    m_Awarding.clear();
    if (RackedCardCollection* rack = Rack()) rack->ResolveOutdatedPositions();
}

Engine::Coroutine CardStreakPayoutRoutine::PayoutRoutine(int multiplier, const Data::StreakReward& reward) {
    // Held across the whole award, so no card is drawn while slots are shifting and the rack's
    // order is about to change.
    RackedCardCollection::WithdawDisabledScope noDraw("card streak payout");
    RackedCardCollection* rack = Rack();
    if (!rack) {
        Engine::Log::Error("[CardStreakPayoutRoutine] no rack to pay the streak reward into");
        co_return;
    }
    const int c = rack->CardCount();
    const int n = reward.Count();
    // With 10 cards in the rack and a reward of 3, the slot is drawn between 0 and 7. With 2 cards
    // and a reward of 3, the new cards go after the last one, at slot 2. The multiplier raises the
    // number of cards but plays no part in this choice.
    const int position = c - n > 0 ? Engine::Random::Range(0, c - n) : c;
    co_await AwardRoutine(position, multiplier * n);
    noDraw.Dispose();
}

Engine::Coroutine CardStreakPayoutRoutine::AwardRoutine(int position, int amount) {
    const Engine::Vector3 origin = FetchExpectedStreakIconPositionInWorldSpace();
    std::vector<Engine::Handle<CardEntity>> created;
    for (int j = 0; j < amount; ++j) {
        CardEntity* card = CreateCard(origin);
        // A card that could not be created is skipped. The slots below count only the cards in
        // `created`, so no gap is left for it.
        if (!card) continue;
        if (Engine::SceneObject* root = Owner().Parent()) card->Owner().SetParent(root, true);
        // Raised when the card is created, well before it is inserted into the rack.
        Events::GameEventHandler::RaiseEvent(std::make_shared<Events::RackDeposited>(card));
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
        // Two priority steps per slot: from slot 4, three cards get -8, -10 and -12.
        card->SetSortingPriority((position + j) * -2);
        Rendering::CardEntityShadow::AddTo(*card);
        created.emplace_back(card);
        m_Awarding.emplace_back(card);
    }
    // Started before the first flight, so the rack makes room while the cards are in the air.
    StartCoroutine(RackSpacingRoutine(position, static_cast<int>(created.size())));
    for (std::size_t i = 0; i < created.size(); ++i) {
        StartCoroutine(FlightRoutine(created[i], position + static_cast<int>(i)));
        co_await Engine::WaitSeconds(PER_CARD_DELAY);
    }
    // Counted from after the last launch, so the last card also has its full flight time before
    // anything is inserted.
    co_await Engine::WaitSeconds(m_Duration);
    // Fetched again because the rack may have gone during the waits.
    RackedCardCollection* rack = Rack();
    for (std::size_t i = 0; i < created.size(); ++i) {
        // Inserted in ascending order, so each earlier insert has already moved the later cards
        // along and position + i is the right slot.
        if (CardEntity* card = created[i].Get(); card && rack) rack->Insert(*card, position + static_cast<int>(i), true);
        // Both lists were filled in the same order, so the front entry belongs to the card just
        // handled.
        if (!m_Awarding.empty()) m_Awarding.erase(m_Awarding.begin());
    }
}

Engine::Coroutine CardStreakPayoutRoutine::FlightRoutine(Engine::Handle<CardEntity> handle, int slot) {
    CardEntity* card = handle.Get();
    RackedCardCollection* rack = Rack();
    if (!card || !rack) co_return;
    Engine::Transform& t = card->GetTransform();
    // Read before the scale is overwritten below; it is the size the card must have when it lands.
    const Engine::Vector3 endScale = t.LocalScale();
    const Engine::Vector3 startScale{START_SCALE, START_SCALE, START_SCALE};
    t.SetLocalScale(startScale);
    const Engine::Quaternion startRotation = Engine::Quaternion::AngleAxis(10, {0, 0, -1});
    t.SetRotation(startRotation);
    const Engine::Vector3 p0 = t.Position();
    const Engine::Vector3 p2 = rack->RackPosition(slot);
    // Control point of a quadratic curve, 3 left of and 5 above the midpoint. From (2, 4) to (0,
    // -4) it is (-2, 5), so the card swings out in an arc.
    const Engine::Vector3 p1{(p0.x + p2.x) * 0.5f - 3, (p0.y + p2.y) * 0.5f + 5, 0};
    // Turned off so the flight can drive the pseudo distance while setting the scale itself; it is
    // turned on again after landing.
    if (auto* renderer = card->CardRenderer()) renderer->SetPseudoDistanceScalingEnabled(false);
    co_await WaitForDurationWithCallback(m_Duration, [this, handle, p0, p1, p2, startScale, endScale, startRotation](float elapsed,
                                                                                                                float duration) {
        CardEntity* c = handle.Get();
        if (!c) return;
        // A zero duration counts as finished, which avoids dividing by zero.
        const float time = duration > 0 ? elapsed / duration : 1.0f;
        const float s = m_PositionalVelocityCurve.Evaluate(time);
        const float u = 1 - s;
        // At s = 0.5 the weights are 0.25, 0.5 and 0.25, which puts the card of the example above
        // at (-0.5, 2.5). The velocity curve shapes s, while scale and rotation follow plain time.
        c->GetTransform().SetPosition(p0 * (u * u) + p1 * (2 * u * s) + p2 * (s * s));
        const float k = std::clamp(time, 0.0f, 1.0f);
        c->GetTransform().SetLocalScale((startScale + (endScale - startScale) * k) * m_ScaleMultiplierCurve.Evaluate(time));
        if (auto* renderer = c->CardRenderer()) renderer->SetPseudoDistance(CardClearAnimation::PseudoDistanceCurve().Evaluate(time) * 0.35f);
        c->GetTransform().SetRotation(Engine::Quaternion::Slerp(startRotation, Engine::Quaternion::Identity(), time));
    });
    if (CardEntity* c = handle.Get())
        if (auto* renderer = c->CardRenderer()) renderer->SetPseudoDistanceScalingEnabled(true);
}

Engine::Coroutine CardStreakPayoutRoutine::RackSpacingRoutine(int position, int count) {
    RackedCardCollection* rack = Rack();
    if (!rack || count <= 0) co_return;
    std::vector<std::pair<Engine::Handle<CardEntity>, int>> moving;
    int index = 0;
    for (CardEntity* card : rack->Cards()) {
        if (!card) {
            // Empty entries still take up a slot, so the index must advance to match RackPosition.
            ++index;
            continue;
        }
        if (index >= position) {
            // Makes room in the sorting order to match the new cards: for 3 cards, a priority of
            // -8 becomes -14.
            card->SetSortingPriority(card->SortingPriority() - 2 * count);
            moving.emplace_back(Engine::Handle<CardEntity>(card), index);
        }
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
        ++index;
    }
    Engine::Handle<RackedCardCollection> rackHandle(rack);
    // Takes half the flight time, so the gap is open before the first card lands.
    co_await WaitForDurationWithCallback(m_Duration * 0.5f, [moving, rackHandle, count](float elapsed, float duration) {
        RackedCardCollection* r = rackHandle.Get();
        if (!r) return;
        const float t = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        for (const auto& [card, i] : moving)
            if (CardEntity* c = card.Get()) {
                // Slides each card from its old slot to the one it will hold after the inserts:
                // with 3 new cards, slot 5 moves to slot 8. Only the transforms change here.
                const Engine::Vector3 from = r->RackPosition(i), to = r->RackPosition(i + count);
                c->GetTransform().SetPosition(from + (to - from) * t);
            }
    });
}

namespace {
Engine::Vector2 At(Engine::Vector3 p) { return {p.x, p.y}; }
} // namespace

// Matches the exact type only; a type derived from the reward would not be handled.
bool RankCardStreakPayoutRoutine::IsHandlerForAwardType(std::type_index awardType) const {
    return awardType == std::type_index(typeid(Data::RankCardStreakReward));
}

// The face is drawn at random from the engine's generator, and the position goes into the model
// before the factory builds the card.
CardEntity* RankCardStreakPayoutRoutine::CreateCard(Engine::Vector3 position) {
    Data::Card::RankCardModel record(Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); }));
    record.SetPosition(At(position));
    RankCard* card = Card::CardEntityFactory::Create<RankCard>(record);
    // Creation may yield null, which is passed on for AwardRoutine to skip.
    if (card) card->AddBehaviour<Card::RandomBehaviour>();
    return card;
}

bool TornadoCardStreakPayoutRoutine::IsHandlerForAwardType(std::type_index awardType) const {
    return awardType == std::type_index(typeid(Data::TornadoCardStreakReward));
}

// This model needs only a position; no face is drawn for it.
CardEntity* TornadoCardStreakPayoutRoutine::CreateCard(Engine::Vector3 position) {
    Data::Card::TornadoCardCardModel record;
    record.SetPosition(At(position));
    return Card::CardEntityFactory::Create<TornadoCard>(record);
}

bool WildCardStreakPayoutRoutine::IsHandlerForAwardType(std::type_index awardType) const {
    return awardType == std::type_index(typeid(Data::WildCardStreakReward));
}

// Like the tornado card, it is built from a default model placed at the flight's starting point.
CardEntity* WildCardStreakPayoutRoutine::CreateCard(Engine::Vector3 position) {
    Data::Card::WildCardModel record;
    record.SetPosition(At(position));
    return Card::CardEntityFactory::Create<WildCard>(record);
}

} // namespace Velmora::Game::Streak
