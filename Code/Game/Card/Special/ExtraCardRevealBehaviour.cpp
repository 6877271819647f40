/*
 * Plays the reveal of an extra card, which turns its count into new random rank cards in the rack.
 * Reveal takes the card off the board and starts ExtraCardVisualRoutine, which moves it to the
 * centre and creates the rank cards one by one. A separate DealFlightRoutine carries each of them
 * to the rack, so flights overlap with later deals. The main routine then waits for the rack to
 * reach its expected size before it reports completion. Both routines share m_InFlight, which
 * keeps flying cards from aiming at the same slot.
 */
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/Animation/CardClearAnimation.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackDeposited.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Over.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

using Engine::Over;

void ExtraCardRevealBehaviour::SetRack(RackedCardCollection* rack) { m_CardCollectionRack.Reset(rack); }

// A rack given through SetRack is used while its handle is valid; otherwise the scene is searched
// and the result kept. The result is null if the scene has none.
RackedCardCollection* ExtraCardRevealBehaviour::Rack() {
    if (!m_CardCollectionRack) m_CardCollectionRack.Reset(Engine::SceneManager::FindComponent<RackedCardCollection>());
    return m_CardCollectionRack.Get();
}

void ExtraCardRevealBehaviour::Reveal(BoardCardCollection& board, ExtraCard& card) {
    m_Board.Reset(&board);
    card.DisableInput();
    card.SetObstructable(false);
    // Raised while the card is still on the board; the withdrawal follows.
    Events::GameEventHandler::RaiseEvent(std::make_shared<Events::BoardWithdrawn>(&card));
    board.Withdraw(card);
    SetAvailable(false);
    // The component is reused, and an earlier reveal leaves this flag true. Without the reset, the
    // wait object returned to the board would be finished at once.
    SetRevealComplete(false);
    StartCoroutine(ExtraCardVisualRoutine(Engine::Handle<ExtraCard>(&card)));
}

Engine::Coroutine ExtraCardRevealBehaviour::ExtraCardVisualRoutine(Engine::Handle<ExtraCard> target) {
    SetAvailable(false);
    SetRevealComplete(false);
    ExtraCard* card = target.Get();
    RackedCardCollection* rack = Rack();
    // With no card or no rack there is nothing to deal, so the reveal reports itself done and the
    // board does not wait on it.
    if (!card || !rack) {
        SetAvailable(true);
        SetRevealComplete(true);
        co_return;
    }
    // Cards and rack can be destroyed while the routine is suspended, so they are fetched or
    // tested again through handles after a wait.
    Engine::Handle<RackedCardCollection> rackHandle(rack);
    card->SetSortingPriority(0);
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_RACKED());
    Engine::Quaternion fromRotation = card->GetTransform().Rotation();
    Engine::Vector3 from = card->GetTransform().Position();
    // Without a main camera the centre stays at the card's own position, and the card just turns
    // upright in place.
    Engine::Vector3 centre = from;
    if (auto* camera = Engine::Camera::Main()) centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
    // The card keeps its own depth; only x and y come from the camera.
    centre.z = from.z;
    if (auto* r = card->CardRenderer()) r->SetPseudoDistanceScalingEnabled(false);
    co_await Over(ANIMATION_DURATION_POSITION_CARD_CENTER, [&](float t) {
        ExtraCard* c = target.Get();
        if (!c) return false;
        float e = Engine::Easing::Evaluate(Engine::Ease::OutQuad, t);
        c->GetTransform().SetRotation(Engine::Quaternion::Slerp(fromRotation, Engine::Quaternion::Identity(), e));
        c->GetTransform().SetPosition(from + (centre - from) * e);
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(t);
        return true;
    });
    if (!(card = target.Get()) || !rackHandle) co_return;

    Engine::Vector3 scale = card->GetTransform().LocalScale();
    // Fixed before the first deal, because both counts change during the loop. A rack of 4 and a
    // card worth 3 give 7, the size awaited after the loop.
    int expected = rackHandle->CardCount() + card->CardCount();
    // Input stays disabled through the deals and the last landing, until the Release near the end.
    UI::Input::ExtendedInputModule::InputDisabledScope noInput;
    for (int n = card->CardCount(); n > 0; --n) {
        if (!(card = target.Get()) || !rackHandle) co_return;
        StartCoroutine(Over(0.25f, [target, scale](float t) {
            ExtraCard* c = target.Get();
            if (!c) return false;
            // Five full swings of up to 10 % of the scale that die out with 1 - t, so the swing is
            // 0 at t = 1.
            float swing = std::sin(t * 3.14159265f * 10.0f) * (1.0f - t);
            c->GetTransform().SetLocalScale(scale + scale * (0.1f * swing));
            return true;
        }));
        Data::Card::RankCardModel record(Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); }));
        Engine::Vector3 at = card->GetTransform().Position();
        // The new card starts at the extra card's current place, which is also where its flight
        // begins.
        record.SetPosition({at.x, at.y});
        RankCard* dealt = Card::CardEntityFactory::Create<RankCard>(record);
        if (!dealt) continue;
        Engine::Handle<RankCard> dealtHandle(dealt);
        Events::GameEventHandler::RaiseEvent(std::make_shared<Events::RackDeposited>(dealt));
        dealt->AddBehaviour<Card::RandomBehaviour>();
        dealt->SetSortingLayer(card->SortingLayer());
        // Goes down by 2 for each card in the rack: an empty rack gives -2, a rack of 4 gives -10.
        dealt->SetSortingPriority(rackHandle->CardCount() * -2 - 2);
        co_await Engine::WaitSeconds{DEAL_INTERVAL};
        if (!(card = target.Get()) || !rackHandle) co_return;
        // The count stops at 1 instead of reaching 0. For a count of 3, the first two deals set it
        // to 2 and then 1, and the third shrinks the card away.
        if (card->CardCount() == 1) {
            Engine::Vector3 shrinkFrom = card->GetTransform().LocalScale();
            StartCoroutine(Over(ANIMATION_DURATION_SCALE_CARD_OUT, [target, shrinkFrom](float t) {
                ExtraCard* c = target.Get();
                if (!c) return false;
                c->GetTransform().SetLocalScale(shrinkFrom * (1.0f - t));
                return true;
            }));
        } else {
            card->SetCardCount(card->CardCount() - 1);
        }
        // The flight into the rack runs beside the next deal; the rack takes the card when it lands.
        if (dealtHandle) StartCoroutine(DealFlightRoutine(dealtHandle, rackHandle));
    }
    while (rackHandle && rackHandle->CardCount() < expected) co_await Engine::NextFrame{};
    if ((card = target.Get())) {
        // 6 units up; further when the camera shows more than that (a zoomed-out board), so that the
        // card really leaves the view.
        float rise = 6.0f;
        if (auto* camera = Engine::Camera::Main()) {
            float top = camera->GetTransform().Position().y + camera->OrthographicSize();
            // With the card at y = 0, a view top of 8 gives a rise of 10, while a view top of 3
            // gives 5 and the minimum of 6 applies.
            rise = std::max(rise, top - card->GetTransform().Position().y + 2.0f);
        }
        card->GetTransform().SetPosition(card->GetTransform().Position() + Engine::Vector3{0, rise, 0});
        card->GetTransform().SetLocalScale(scale);
        if (auto* r = card->CardRenderer()) r->SetPseudoDistance(0);
        // The deals have counted the card down, so its count is set again from the model.
        if (auto* model = dynamic_cast<const Data::Card::ExtraCardModel*>(card->Model())) card->SetCardCount(model->CardCount());
    }
    noInput.Release();
    SetAvailable(true);
    SetRevealComplete(true);
}

Engine::Coroutine ExtraCardRevealBehaviour::DealFlightRoutine(Engine::Handle<RankCard> dealtHandle, Engine::Handle<RackedCardCollection> rackHandle) {
    RankCard* dealt = dealtHandle.Get();
    if (!dealt || !rackHandle) co_return;
    Engine::Vector3 start = dealt->GetTransform().Position();
    // Slots after the cards already in the rack and those still flying there.
    Engine::Vector3 slot = rackHandle->RackPosition(rackHandle->CardCount() + m_InFlight);
    // A flight lasts 0.15 s and deals are 0.125 s apart, so the next flight can start before this
    // one lands. With 4 cards in the rack, this flight takes index 4 and the next one 4 + 1 = 5.
    // Raising the counter before choosing the slot would leave a gap.
    ++m_InFlight;
    co_await Over(ANIMATION_DURATION_POSITION_CARD_RACK, [&](float t) {
        RankCard* d = dealtHandle.Get();
        if (!d) return false;
        d->GetTransform().SetPosition(start + (slot - start) * t);
        if (auto* r = d->CardRenderer()) r->SetPseudoDistance(CardClearAnimation::PseudoDistanceCurve().Evaluate(t) * 0.5f);
        return true;
    });
    // Lowered even if the card vanished on the way. There is no wait between this and Deposit, so
    // no other flight sees the card missing from both counts.
    --m_InFlight;
    if ((dealt = dealtHandle.Get()) && rackHandle) rackHandle->Deposit(*dealt);
}

} // namespace Velmora::Game
