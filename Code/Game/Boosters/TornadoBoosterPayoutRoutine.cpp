/*
 * Runs the booster that puts a new tornado card into the rack, from creation to insertion.
 * BoosterRoutine picks the slot once, reveals the card, hands both to PathingRoutine for the
 * flight, and then inserts at that same slot, so the animated gap and the real one agree. The rack
 * and the cards are held through handles, because the routines suspend over many frames and must
 * look them up again afterwards. Completion is signalled on the path without a rack too.
 */
#include "Code/Game/Boosters/TornadoBoosterPayoutRoutine.h"

#include <algorithm>

#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Game/Boosters/BoosterReveal.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"
#include "Engine/Random/Random.h"

namespace Velmora::Game::Boosters {

using Engine::Vector3;

TornadoBoosterPayoutRoutine* TornadoBoosterPayoutRoutine::BuildTemplate(Engine::SceneObject& root) {
    root.SetName("TornadoBoosterPayoutRoutine");
    auto* booster = root.AddComponent<TornadoBoosterPayoutRoutine>();
    Engine::SceneObject* parent = Engine::SceneObject::Create("CardParent", &root);
    parent->GetTransform().SetLocalPosition({0, 0, 0});
    booster->m_CardParent = Engine::Handle<Engine::SceneObject>(parent);
    return booster;
}

int TornadoBoosterPayoutRoutine::InsertionIndex(int rackCount) {
    if (rackCount <= 0) return 0;
    // A rack of one: behind the card, so the settlement's first draw never takes the tornado.
    if (rackCount == 1) return 1;
    // The upper bound is exclusive: a rack of five gives 1, 2 or 3, and a rack of two gives
    // Range(1, 1), which yields 1.
    return Engine::Random::Range(1, rackCount - 1);
}

Engine::Coroutine TornadoBoosterPayoutRoutine::BoosterRoutine() {
    RackedCardCollection* rack = m_ComponentDependancies.CardCollectionRacked.Get();
    if (!rack) {
        SetCompleted(true);
        co_return;
    }
    TornadoCard* created = Card::CardEntityFactory::Create<TornadoCard>(Data::Card::TornadoCardCardModel());
    Engine::Handle<TornadoCard> card(created);
    const int index = InsertionIndex(rack->CardCount());
    created->SetSortingLayer(CardEntityCollection::SORTING_LAYER_RACKED());
    // Deeper slots get lower priorities, two apart for each slot: slot 1 gives -4 and slot 3 gives
    // -8.
    created->SetSortingPriority(-2 * index - 2);

    // Reveal, held at the card parent.
    Engine::SceneObject* holder = m_CardParent ? m_CardParent.Get() : &Owner();
    created->Owner().SetParent(holder, false);
    created->GetTransform().SetLocalPosition({0, 0, created->GetTransform().LocalPosition().z});
    StartCoroutine(BoosterReveal::CardShadowReveal(Engine::Handle<CardEntity>(created)));
    co_await BoosterReveal::Reveal(Engine::Handle<CardEntity>(created));

    co_await PathingRoutine(card, index);
    // The rack pointer from before the waits may be stale, so the handle is asked again. If the
    // rack or the card has gone, the insert is skipped and the booster still completes.
    if ((rack = m_ComponentDependancies.CardCollectionRacked.Get()) && card) rack->Insert(*card, index, true);
    co_await Engine::WaitSeconds{0.15f};
    SetCompleted(true);
}

Engine::Coroutine TornadoBoosterPayoutRoutine::PathingRoutine(Engine::Handle<TornadoCard> card, int index) {
    RackedCardCollection* rack = m_ComponentDependancies.CardCollectionRacked.Get();
    if (!card || !rack) co_return;
    card->Owner().SetParent(&Owner(), true);
    const Vector3 start = card->GetTransform().Position();
    const Vector3 end = rack->RackPosition(index);
    // Control point of a quadratic Bezier. Halfway, the card is at a quarter of start plus three
    // quarters of end, shifted by -0.25 in x and 2.75 in y.
    const Vector3 control = end + Vector3{-0.5f, 5.5f, 0};
    struct Slide {
        Engine::Handle<CardEntity> card;
        Vector3 from, to;
    };
    std::vector<Slide> slides;
    const std::vector<CardEntity*> cards = rack->Cards();
    // With index 2 in a rack of four, cards 2 and 3 slide to slots 3 and 4, which leaves slot 2
    // free for the tornado.
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        if (i >= index) slides.push_back({Engine::Handle<CardEntity>(cards[static_cast<size_t>(i)]),
                                          cards[static_cast<size_t>(i)]->GetTransform().Position(), rack->RackPosition(i + 1)});
    co_await std::make_shared<WaitForDurationWithCallback>(PATHING_DURATION, [card, slides, start, control, end](float elapsed, float duration) {
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        const float c = std::clamp(t, 0.0f, 1.0f);
        for (const Slide& s : slides)
            if (CardEntity* e = s.card.Get()) e->GetTransform().SetPosition(s.from + (s.to - s.from) * c);
        if (TornadoCard* tornado = card.Get()) {
            if (auto* r = tornado->CardRenderer()) r->SetPseudoDistance(1 - c);
            const float u = 1 - c;
            tornado->GetTransform().SetPosition(start * (u * u) + control * (2 * u * c) + end * (c * c));
        }
    });
}

} // namespace Velmora::Game::Boosters
