/*
 * Slips three wild cards between overlapping pairs of board cards. Begin asks ResolvePlacements
 * for pairs of an upper card and an unrevealed card found by Available, lowers part of the board's
 * stacking to make gaps, and starts BoosterRoutine. That coroutine raises the wild cards at the
 * cleared pile, flies each one to the middle of its pair and deposits them on the board. Cards are
 * held by handle across the waits and looked up again afterwards, since they can vanish meanwhile.
 * SetCompleted is called at once when too few pairs exist, otherwise at the end of the coroutine.
 */
#include "Code/Game/Boosters/ThreeWildCardsBooster.h"

#include <algorithm>
#include <array>
#include <span>

#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Animation/Over.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game::Boosters {

using Engine::Quaternion;
using Engine::Vector3;

ThreeWildCardsBooster* ThreeWildCardsBooster::BuildTemplate(Engine::SceneObject& root) {
    root.SetName("ThreeWildCardsBooster");
    return root.AddComponent<ThreeWildCardsBooster>();
}

BoardCardCollection* ThreeWildCardsBooster::Board() const { return m_ComponentDependancies.CardCollectionBoard.Get(); }

bool ThreeWildCardsBooster::Available(CardEntity& upper, CardEntity*& lower) {
    lower = nullptr;
    Rendering::CardEntityRenderer* renderer = upper.CardRenderer();
    Engine::SpriteRenderer* face = renderer ? renderer->FaceRenderer() : nullptr;
    if (!face || !face->GetSprite()) return false;
    const auto& sprite = *face->GetSprite();
    const Engine::Transform& t = upper.GetTransform();
    // A side of 200 pixels at 100 pixels per unit and scale 1 becomes 200 * 0.93 / 100 = 1.86
    // units; the cut to 93 percent ignores cards that only graze the edge.
    const float ppu = sprite.PixelsPerUnit();
    const float width = sprite.TextureRect().width * 0.93f / (ppu / t.LocalScale().y);
    const float height = sprite.TextureRect().height * 0.93f / (ppu / t.LocalScale().x);
    const Vector3 position = t.Position();
    std::array<Engine::BoxCollider*, 4> results{};
    // Searches every layer but layer 2 and keeps at most four hits, the size of results.
    const int found = Engine::Physics::OverlapBox({position.x, position.y}, {width / 2, height / 2}, t.EulerAngles().z, std::span(results),
                                                  Engine::LayerMask(~(1u << 2)), position.z, 25);
    if (found < 2) return false;
    std::vector<CardEntity*> cards;
    for (int i = 0; i < found; ++i)
        if (results[static_cast<size_t>(i)])
            if (auto* card = results[static_cast<size_t>(i)]->Owner().GetComponent<CardEntity>()) cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(),
                     [](CardEntity* a, CardEntity* b) { return a->SortingPriority() > b->SortingPriority(); });
    // Highest priority first, and the first card other than upper decides alone: if it is revealed
    // or has no RevealableBehaviour, the cards after it are not tried.
    for (CardEntity* card : cards) {
        if (&card->Owner() == &upper.Owner()) continue;
        Card::RevealableBehaviour* revealable = nullptr;
        if (!card->Revealable(revealable) || revealable->Revealed()) return false;
        lower = card;
        return true;
    }
    return false;
}

bool ThreeWildCardsBooster::ResolvePlacements(std::vector<Placement>& placements) {
    placements.clear();
    BoardCardCollection* board = Board();
    if (!board || board->CardCount() < PLACEMENT_COUNT) return false;
    const std::vector<CardEntity*> index = board->Cards();
    // Only the copy is shuffled; index keeps the board's order, which Placement::Index refers to.
    std::vector<CardEntity*> shuffled = index;
    Engine::Random::Shuffle(shuffled);
    for (CardEntity* upper : shuffled) {
        CardEntity* lower = nullptr;
        if (!Available(*upper, lower)) continue;
        const int at = static_cast<int>(std::find(index.begin(), index.end(), lower) - index.begin());
        placements.push_back({at, upper, lower});
        // Stops at one more than PLACEMENT_SEARCH_LIMIT pairs, so a large board need not be
        // searched to the end.
        if (static_cast<int>(placements.size()) > PLACEMENT_SEARCH_LIMIT) break;
    }
    if (static_cast<int>(placements.size()) < PLACEMENT_COUNT) return false;
    Engine::Random::Shuffle(placements);
    // Keeps the last three of the shuffled list: of five pairs the first two are dropped.
    placements.erase(placements.begin(), placements.end() - PLACEMENT_COUNT);
    return true;
}

void ThreeWildCardsBooster::Begin() {
    std::vector<Placement> placements;
    if (!ResolvePlacements(placements)) {
        Engine::Log::Error("failed to setup ThreeWildCardBooster as 3 placement cards could not be found (found only: " +
                           std::to_string(placements.size()) + " placements");
        // Completing at once lets the settlement go on without this booster.
        SetCompleted(true);
        return;
    }
    // Room in the stacking: the lower card and every card before it sink by 2 per placement.
    const std::vector<CardEntity*> cards = Board()->Cards();
    std::vector<Placement> byPriority = placements;
    std::stable_sort(byPriority.begin(), byPriority.end(), [](const Placement& a, const Placement& b) {
        return a.Upper->SortingPriority() < b.Upper->SortingPriority();
    });
    // With indexes 1, 4 and 7, cards 0 and 1 sink by 6, cards 2 to 4 by 4 and cards 5 to 7 by 2.
    for (const Placement& p : byPriority)
        for (int i = p.Index; i >= 0; --i) {
            CardEntity* card = cards[static_cast<size_t>(i)];
            card->SetSortingPriority(card->SortingPriority() - 2);
            // The cached order sinks with the live one, so the two stay in step.
            if (auto* cache = card->Owner().GetComponent<CardLayoutCache>()) cache->SetSoringOrder(cache->SoringOrder() - 2);
        }
    StartCoroutine(BoosterRoutine(std::move(placements)));
}

Engine::Coroutine ThreeWildCardsBooster::FlyToPlacement(Engine::Handle<CardEntity> card, Vector3 to, Quaternion rotation) {
    if (!card) co_return;
    const Vector3 from = card->GetTransform().Position();
    const Quaternion turnFrom = card->GetTransform().Rotation();
    constexpr float MOVE = 0.65f, TURN = 0.35f;
    float elapsed = 0;
    // The lambda may refer to locals, as the coroutine frame holds them until the wait ends.
    co_await Engine::Over(MOVE, [&](float t) {
        CardEntity* c = card.Get();
        if (!c) return false;
        elapsed = t * MOVE;
        // Both easings slow towards the end. Halfway, at 0.325 s, the move is 1 - 0.25 = 75
        // percent done and the turn, which needs only 0.35 s, over 99 percent.
        const float e = 1 - (1 - t) * (1 - t);
        const float r = std::min(1.0f, elapsed / TURN);
        c->GetTransform().SetPosition(from + (to - from) * e);
        c->GetTransform().SetRotation(Quaternion::Slerp(turnFrom, rotation, 1 - (1 - r) * (1 - r)));
        return true;
    });
}

Engine::Coroutine ThreeWildCardsBooster::BoosterRoutine(std::vector<Placement> placements) {
    ClearedCardCollection* cleared = m_ComponentDependancies.CardCollectionCleared.Get();
    const Vector3 pile = cleared ? cleared->GetTransform().Position() : Vector3{};
    std::array<Engine::Handle<CardEntity>, PLACEMENT_COUNT> wild;
    std::array<Vector3, PLACEMENT_COUNT> origins{};
    for (int i = 0; i < PLACEMENT_COUNT; ++i) {
        origins[static_cast<size_t>(i)] = pile + Vector3{0.1f * static_cast<float>(i), 0, 0};
        Data::Card::WildCardModel record;
        record.SetPosition({origins[static_cast<size_t>(i)].x, origins[static_cast<size_t>(i)].y});
        WildCard* card = Card::CardEntityFactory::Create<WildCard>(record);
        card->Owner().SetParent(&Owner(), false);
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_RACKED());
        // Gives 4, 2 and 0, so the first card lies on top.
        card->SetSortingPriority(4 - 2 * i);
        Vector3 start = origins[static_cast<size_t>(i)] + Vector3{0, -2, 0};
        // Puts back the card's own z, which the pile's z would otherwise replace.
        start.z = card->GetTransform().Position().z;
        card->GetTransform().SetPosition(start);
        wild[static_cast<size_t>(i)] = Engine::Handle<CardEntity>(card);
    }

    const float speed[PLACEMENT_COUNT] = {1.1f, 1.05f, 1.0f};
    co_await std::make_shared<WaitForDurationWithCallback>(0.5f, [&wild, &origins, &speed](float elapsed, float duration) {
        for (size_t i = 0; i < PLACEMENT_COUNT; ++i)
            if (CardEntity* c = wild[i].Get()) {
                // The first card arrives after 0.5 / 1.1 = 0.45 s and the last after 0.5 s; the
                // clamp holds the early ones in place.
                const float t = std::clamp(elapsed * speed[i] / duration, 0.0f, 1.0f);
                Vector3 p = origins[i] + Vector3{0, -2, 0} * (1 - t);
                p.z = c->GetTransform().Position().z;
                c->GetTransform().SetPosition(p);
            }
    });

    for (size_t i = 0; i < PLACEMENT_COUNT; ++i)
        if (CardEntity* c = wild[i].Get()) {
            c->SetSortingLayer(CardEntityCollection::SORTING_LAYER_BOARD());
            CardEntity* lower = placements[i].Lower.Get();
            // Begin has already sunk the lower card by at least 2. A lower card that went from 10
            // to 8 puts the wild card at 10, under an upper card still at 11.
            c->SetSortingPriority((lower ? lower->SortingPriority() : 0) + 2);
        }
    co_await Engine::WaitSeconds{0.25f};

    for (size_t i = 0; i < PLACEMENT_COUNT; ++i) {
        CardEntity* c = wild[i].Get();
        CardEntity* upper = placements[i].Upper.Get();
        CardEntity* lower = placements[i].Lower.Get();
        if (c && upper && lower) {
            const Vector3 a = upper->GetTransform().Position(), b = lower->GetTransform().Position();
            const Vector3 to{(a.x + b.x) / 2, (a.y + b.y) / 2, Rendering::CardEntityRenderer::ZPositionForSortingIndex(c->SortingPriority())};
            const Quaternion rotation = Quaternion::Slerp(upper->GetTransform().Rotation(), lower->GetTransform().Rotation(), 0.5f);
            // Started without waiting, so the flights overlap: each takes 0.65 s and the next
            // begins 0.25 s later.
            StartCoroutine(FlyToPlacement(wild[i], to, rotation));
        }
        co_await Engine::WaitSeconds{0.25f};
    }
    // Together with the last 0.25 s this gives the third flight 1.05 s, so it has landed before
    // its position is read below.
    co_await Engine::WaitSeconds{0.79999995f};

    BoardCardCollection* board = Board();
    for (size_t i = 0; i < PLACEMENT_COUNT; ++i) {
        CardEntity* c = wild[i].Get();
        if (!c) continue;
        const Engine::Transform& t = c->GetTransform();
        // The model made at creation holds the spot by the pile, so a new one takes the landed
        // position and angle.
        Data::Card::WildCardModel record;
        record.SetPosition({t.Position().x, t.Position().y});
        record.SetAngle(t.EulerAngles().z);
        c->SetModel(record);
        Vector3 local = t.Position();
        if (board) local = board->GetTransform().InverseTransformPoint(t.Position());
        CardLayoutCache::Add(*c, local, t.Rotation(), c->SortingPriority());
        if (board) board->Deposit(*c);
    }
    // The wild cards lie under their upper cards: the board takes them into its taps when they are uncovered.
    if (board) co_await board->ResolveUnobstructedCards(false);
    // Comes last because the settlement waits for it: with a board present, its uncovered cards
    // have been resolved by then.
    SetCompleted(true);
}

} // namespace Velmora::Game::Boosters
