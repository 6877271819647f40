/*
 * Gives a card a random value according to its kind. Each Install overload with work to do stores
 * a closure in RandomiseFunction, and no number is drawn until Randomise() calls it. The closures
 * hold the card by handle and do nothing once it is destroyed. A plain rank card leaves the
 * function unset, so Randomise() has no effect there.
 */
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"

#include "Code/Game/Card/Behaviour/FaceUpBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Engine/Random/Random.h"

namespace Velmora::Game::Card {

namespace {
Data::Card::CardFace RandomFace() {
    return Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); });
}
template <class T>
Engine::Handle<T> HandleOf(T& card) { return Engine::Handle<T>(&card); }
} // namespace

void RandomBehaviour::Install(RankCard& /*card*/) {
    // The face comes from the face provider at reveal or draw.
}

void RandomBehaviour::Install(RankShiftRankCard& card) {
    RandomiseFunction = [h = HandleOf(card)] {
        if (auto* c = h.Get()) c->SetFace(RandomFace());
    };
}

void RandomBehaviour::Install(MegaCard& card) {
    RandomiseFunction = [h = HandleOf(card)] {
        auto* c = h.Get();
        if (!c) return;
        Data::Card::CardFace a = RandomFace();
        // The two faces must differ, so the second is drawn again until it does.
        Data::Card::CardFace b = RandomFace();
        while (b == a) b = RandomFace();
        c->SetFaceA(a);
        c->SetFaceB(b);
    };
}

void RandomBehaviour::Install(ExtraCard& card) {
    RandomiseFunction = [h = HandleOf(card)] {
        // The upper bound is exclusive, as the suit pick below relies on, so the count is 1 or 2.
        if (auto* c = h.Get()) c->SetCardCount(Engine::Random::Range(1, 3));
    };
}

void RandomBehaviour::Install(SuitCard& card) {
    RandomiseFunction = [h = HandleOf(card)] {
        static const Data::Card::CardSuit suits[] = {Data::Card::CardSuit::Clubs, Data::Card::CardSuit::Spades, Data::Card::CardSuit::Diamonds, Data::Card::CardSuit::Hearts};
        // Range(0, 4) yields 0 to 3, the valid indices of the array.
        if (auto* c = h.Get()) c->SetSuit(suits[Engine::Random::Range(0, 4)]);
    };
}

void RandomBehaviour::Install(ColorCard& card) {
    RandomiseFunction = [h = HandleOf(card)] {
        if (auto* c = h.Get()) c->SetColor(Engine::Random::Value() > 0.5f ? Data::Card::SuitColor::Red : Data::Card::SuitColor::Black);
    };
}

// Takes off only a revealable behaviour already on the list; one added afterwards stays.
void FaceUpBehaviour::OnPrepareBehaviour(CardEntity& target) { target.Behaviours().Remove<RevealableBehaviour>(); }

} // namespace Velmora::Game::Card
