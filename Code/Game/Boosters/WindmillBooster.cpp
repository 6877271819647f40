/*
 * Picks board cards at random, sweeps them off to the right along with a spinning windmill card,
 * then clears them. BoosterRoutine fixes the picks in m_Targets before the reveal, and
 * ClearCardsRoutine animates and clears that same list. The spins of the picks are started without
 * waiting and only the windmill's own spin is awaited, so their timings have to match. The board
 * can change during these waits, so the clearing loop resolves its handles again for each card and
 * skips one that has left the board.
 */
#include "Code/Game/Boosters/WindmillBooster.h"

#include <algorithm>
#include <memory>

#include "Code/Data/Card/WindmillCardModel.h"
#include "Code/Game/Boosters/BoosterReveal.h"
#include "Code/Game/Card/Behaviour/InstantClearBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/IWindmillClearTarget.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Kinds/WindmillCard.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Animation/Over.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Game::Boosters {

using Engine::Quaternion;
using Engine::Vector3;

WindmillBooster* WindmillBooster::BuildTemplate(Engine::SceneObject& root) {
    root.SetName("WindmillBooster");
    return root.AddComponent<WindmillBooster>();
}

bool WindmillBooster::IsTarget(BoardCardCollection& board, CardEntity& card) {
    if (!dynamic_cast<IWindmillClearTarget*>(&card)) return false;
    if (card.Behaviours().Contains<Card::TwoHitpointBehaviour>()) return false;
    return board.WithdrawValidator().Available(board, card);
}

Engine::Coroutine WindmillBooster::BoosterRoutine() {
    WindmillCard* windmill = Card::CardEntityFactory::Create<WindmillCard>(Data::Card::WindmillCardModel());
    windmill->Owner().SetParent(&Owner(), false);
    windmill->GetTransform().SetLocalPosition({0, 0, 0});
    windmill->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    windmill->SetSortingPriority(100);
    Vector3 p = windmill->GetTransform().Position();
    windmill->GetTransform().SetPosition({p.x, p.y, 0});
    m_WindmillCard = Engine::Handle<WindmillCard>(windmill);

    m_Targets.clear();
    if (BoardCardCollection* board = m_Board.Get()) {
        std::vector<CardEntity*> uncovered = board->FetchAllUnobstructedCards();
        // Shuffling once and then taking the first fitting cards gives a random pick without
        // drawing a card again. If just two cards fit, those two are taken.
        Engine::Random::Shuffle(uncovered);
        for (CardEntity* card : uncovered) {
            if (static_cast<int>(m_Targets.size()) >= CLEAR_COUNT) break;
            if (!IsTarget(*board, *card)) continue;
            card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
            m_Targets.emplace_back(card);
        }
    }

    StartCoroutine(BoosterReveal::CardShadowReveal(Engine::Handle<CardEntity>(windmill)));
    co_await BoosterReveal::Reveal(Engine::Handle<CardEntity>(windmill));
    co_await ClearCardsRoutine();
}

Engine::Coroutine WindmillBooster::ClearCardsRoutine() {
    // The slides end together after 2.5 s: a pick takes 0.2 swell + 0.5 delay + 1.8 slide, the
    // windmill 0.5 delay + 2.0 slide. Changing one duration alone breaks this match.
    for (auto& target : m_Targets) StartCoroutine(CardSpinRoutine(target, 2.0f));
    co_await SpinOutOfViewRoutine(Engine::Handle<CardEntity>(m_WindmillCard.Get()), 2.0f, 0.15f);
    co_await Engine::WaitSeconds{0.1f};
    for (auto& target : m_Targets) {
        CardEntity* card = target.Get();
        BoardCardCollection* board = m_Board.Get();
        if (!card || !board || !board->Contains(*card)) continue;
        const bool wild = card->OfCardType<WildCard>();
        CardClearOptions options(false, !wild, !wild, std::make_shared<InstantClearBehaviour>());
        board->ClearCardWithOptions(*card, options);
        card->Owner().SetActive(false);
        co_await Engine::WaitSeconds{0.1f};
    }
    // Runs once after the last clear, not after each one, and is awaited so that the booster does
    // not count as complete before the board has settled.
    if (BoardCardCollection* board = m_Board.Get()) co_await board->ResolveUnobstructedCards(true);
    SetCompleted(true);
}

Engine::Coroutine WindmillBooster::CardSpinRoutine(Engine::Handle<CardEntity> target, float duration) {
    if (!target) co_return;
    const Vector3 scale = target->GetTransform().LocalScale();
    co_await std::make_shared<WaitForDurationWithCallback>(0.2f, [target, scale](float elapsed, float d) {
        CardEntity* c = target.Get();
        if (!c) return;
        const float k = std::clamp(elapsed / d, 0.0f, 1.0f);
        // Grows from the scale read at the start, not from the current one, so the steps do not
        // compound: 1.1 times halfway, 1.2 times at the end.
        c->GetTransform().SetLocalScale(scale + (scale * 1.2f - scale) * k);
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(0.3f * k);
    });
    co_await SpinOutOfViewRoutine(target, duration - 0.2f, 0.25f);
}

Engine::Coroutine WindmillBooster::SpinOutOfViewRoutine(Engine::Handle<CardEntity> card, float positionDuration, float spinDuration) {
    if (!card) co_return;
    const Engine::Camera* camera = Engine::Camera::Main();
    // The visible width of an orthographic camera: size 5 at aspect 0.5 gives 5 units. A card
    // starting at the left edge thus ends at the right one.
    const float distance = camera ? 2 * camera->OrthographicSize() * camera->Aspect() : 10.0f;
    auto complete = std::make_shared<bool>(false);
    const float startX = card->GetTransform().Position().x;
    // The slide: linear, after a delay, flagging its end for the spin below.
    auto slide = [](Engine::Handle<CardEntity> c, float from, float to, float duration, std::shared_ptr<bool> done) -> Engine::Coroutine {
        co_await Engine::WaitSeconds{POSITION_DELAY};
        co_await Engine::Over(duration, [&](float t) {
            CardEntity* e = c.Get();
            if (!e) return false;
            Vector3 p = e->GetTransform().Position();
            e->GetTransform().SetPosition({from + (to - from) * t, p.y, p.z});
            return true;
        });
        *done = true;
    };
    // Card, distances and flag go in as parameters, which are copied into the slide's own
    // coroutine frame. Captures would live in the local lambda, which can be gone while the slide
    // is still suspended.
    StartCoroutine(slide(card, startX, startX + distance, positionDuration, complete));

    const Vector3 right = card->GetTransform().Right();
    const Vector3 forward = card->GetTransform().Rotation() * Vector3{0, 0, 1};
    const Vector3 axis = Vector3::Cross(right, forward);
    const float half = spinDuration / 2;
    // The flag is read between pairs of quarter turns, so the end of the slide does not leave the
    // card edge-on.
    while (!*complete && card) {
        for (int side = 0; side < 2 && card; ++side) {
            const Quaternion from = card->GetTransform().Rotation();
            const Quaternion to = Quaternion::AngleAxis(side == 0 ? -90.0f : 90.0f, axis) * from;
            co_await Engine::Over(half, [&](float t) {
                CardEntity* c = card.Get();
                if (!c) return false;
                c->GetTransform().SetRotation(Quaternion::Slerp(from, to, t));
                return true;
            });
            // The card is edge-on here, which hides the swap of its side. The quarter turn back
            // then makes it look turned over, though its rotation is again the one from before the
            // pair.
            if (side == 0)
                if (CardEntity* c = card.Get(); c && c->Revealable())
                    if (auto* r = c->CardRenderer()) r->SetSide(r->Side() == Rendering::CardSide::Front ? Rendering::CardSide::Back : Rendering::CardSide::Front);
        }
    }
}

} // namespace Velmora::Game::Boosters
