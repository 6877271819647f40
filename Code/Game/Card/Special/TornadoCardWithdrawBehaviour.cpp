#include "Code/Game/Card/Special/TornadoCardWithdrawBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/Animation/CardClearFromRackAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Behaviour/InstantClearBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/ITornadoClearTarget.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Core/Scene.h"
#include "Engine/Animation/Over.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

using Engine::Over;

bool TornadoCardWithdrawBehaviour::IsTarget(BoardCardCollection& board, CardEntity& card) {
    if (!dynamic_cast<ITornadoClearTarget*>(&card)) return false;
    if (card.Behaviours().Contains<Card::TwoHitpointBehaviour>()) return false;
    return board.WithdrawValidator().Available(board, card);
}

void TornadoCardWithdrawBehaviour::OnWithdrawn(RackedCardCollection& rack, TornadoCard& withdrawn) {
    m_Board.Reset(Engine::SceneManager::FindComponent<BoardCardCollection>());
    if (!m_Board) throw std::runtime_error("failed to resolve mandatory BoardCardCollection reference");
    m_Rack.Reset(&rack);
    std::vector<CardEntity*> uncovered = m_Board->FetchAllUnobstructedCards();
    Engine::Random::Shuffle(uncovered);
    m_Targets.clear();
    for (CardEntity* card : uncovered) {
        if (!IsTarget(*m_Board, *card)) continue;
        m_Targets.emplace_back(card);
        CardEntityAnimator::Of(*card).StopAllAnimations();
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    }
    StartCoroutine(ClearCardsRoutine(Engine::Handle<TornadoCard>(&withdrawn)));
}

Engine::Coroutine TornadoCardWithdrawBehaviour::ClearCardsRoutine(Engine::Handle<TornadoCard> withdrawn) {
    UI::Input::ExtendedInputModule::InputDisabledScope noInput;
    TornadoCard* tornado = withdrawn.Get();
    if (!tornado) {
        SetCompleted(true);
        co_return;
    }
    tornado->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    CardEntityAnimator::Of(*tornado).Play(std::make_shared<CardClearFromRackAnimation>(*tornado, ClearedCardCollection::Find()));
    co_await Engine::WaitSeconds{FLIGHT_WAIT};
    if ((tornado = withdrawn.Get())) {
        CardEntityAnimator::Of(*tornado).StopAllAnimations();
        tornado->SetSortingPriority(100);
        tornado->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
        Engine::Vector3 origin = tornado->GetTransform().Position();
        Engine::Vector3 scale = tornado->GetTransform().LocalScale();
        Engine::Quaternion rotation = tornado->GetTransform().Rotation();
        auto centre = std::make_shared<WaitForDurationWithCallback>(CENTRE_DURATION, [withdrawn, origin, scale](float elapsed, float duration) {
            TornadoCard* t = withdrawn.Get();
            if (!t) return;
            float k = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
            t->GetTransform().SetPosition(origin + (Engine::Vector3{0, 0, 0} - origin) * k);
            t->GetTransform().SetLocalScale(scale + (scale * 1.25f - scale) * k);
        });
        co_await centre;
        for (auto& target : m_Targets) StartCoroutine(ClearCardRoutine(target));
        co_await RemoveCardRoutine(Engine::Handle<CardEntity>(withdrawn.Get()));
        bool remaining = true;
        while (remaining) {
            remaining = false;
            for (auto& target : m_Targets)
                if (target && m_Board && m_Board->Contains(*target)) remaining = true;
            co_await Engine::EndOfFrame{};
        }
        if ((tornado = withdrawn.Get()) && m_Rack) {
            tornado->GetTransform().SetPosition(m_Rack->RackPosition(0) + Engine::Vector3{0, -3.5f, 0});
            tornado->GetTransform().SetRotation(rotation);
            tornado->GetTransform().SetLocalScale(scale);
        }
    }
    if (m_Board) {
        auto revealed = m_Board->ResolveUnobstructedCards(true);
        co_await revealed;
    }
    noInput.Release();
    SetCompleted(true);
}

Engine::Coroutine TornadoCardWithdrawBehaviour::ClearCardRoutine(Engine::Handle<CardEntity> target) {
    co_await RemoveCardRoutine(target);
    CardEntity* card = target.Get();
    if (!card || !m_Board) co_return;
    bool wild = dynamic_cast<WildCard*>(card) != nullptr;
    CardClearOptions options(false, !wild, !wild);
    options.Behaviour = std::make_shared<InstantClearBehaviour>();
    m_Board->ClearCardWithOptions(*card, options);
    Engine::Log::Info("[Tornado] Clear(" + card->Owner().Name() + ")");
}

Engine::Coroutine TornadoCardWithdrawBehaviour::RemoveCardRoutine(Engine::Handle<CardEntity> target) {
    CardEntity* card = target.Get();
    if (!card) co_return;
    Engine::Vector3 scale = card->GetTransform().LocalScale();
    float pseudo = card->CardRenderer() ? card->CardRenderer()->PseudoDistance() : 0;
    co_await Over(GROW_DURATION, [&](float t) {
        CardEntity* c = target.Get();
        if (!c) return false;
        c->GetTransform().SetLocalScale(scale + (scale * 1.25f - scale) * t);
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(0.3f * t);
        return true;
    });
    if (!(card = target.Get())) co_return;
    // One card width beyond the right edge of the view.
    float x = 0;
    if (auto face = Rendering::CardSpriteLibrary::Get().BlankFace())
        x = face->TextureRect().width / (face->PixelsPerUnit() / std::max(card->GetTransform().LocalScale().x, 1e-4f));
    if (auto* camera = Engine::Camera::Main()) x += camera->OrthographicSize() * camera->Aspect();
    co_await MoveOutOfViewRoutine(target, {x, 0, 0});
    co_await Engine::EndOfFrame{};
    if (!(card = target.Get())) co_return;
    card->GetTransform().SetLocalScale(scale);
    if (auto* r = card->CardRenderer()) r->SetPseudoDistance(pseudo);
    Card::RevealableBehaviour* revealable = nullptr;
    if (card->Revealable(revealable)) {
        revealable->SetState(Card::RevealableBehaviour::Phase::Revealed);
        if (auto* r = card->CardRenderer()) r->SetSide(Rendering::CardSide::Front);
    }
    card->GetTransform().SetRotation(Engine::Quaternion::Identity());
    card->Owner().SetActive(false);
}

Engine::Coroutine TornadoCardWithdrawBehaviour::MoveOutOfViewRoutine(Engine::Handle<CardEntity> handle, Engine::Vector3 target) {
    CardEntity* card = handle.Get();
    if (!card) co_return;
    Engine::CoroutineHandle spin = StartCoroutine(SpinRoutine(handle, SPIN_DURATION));
    Engine::Vector3 toward = target - card->GetTransform().Position();
    float distance = std::sqrt(Engine::Vector3::Dot(toward, toward));
    Engine::Vector3 direction = distance <= 0.00001f ? Engine::Vector3{0, 0, 0} : toward * (1.0f / distance);
    while ((card = handle.Get())) {
        card->GetTransform().SetPosition(card->GetTransform().Position() + direction * (Engine::Time::DeltaTime() * EXIT_SPEED));
        if (card->GetTransform().Position().x > target.x || distance <= 0.00001f) break;
        co_await Engine::EndOfFrame{};
    }
    spin.Stop();
}

Engine::Coroutine TornadoCardWithdrawBehaviour::SpinRoutine(Engine::Handle<CardEntity> target, float duration) {
    float half = duration * 0.5f;
    while (CardEntity* card = target.Get()) {
        Engine::Vector3 right = card->GetTransform().Right();
        Engine::Vector3 forward = card->GetTransform().Rotation() * Engine::Vector3{0, 0, 1};
        Engine::Vector3 axis = Engine::Vector3::Cross(right, forward);
        for (int side = 0; side < 2; ++side) {
            Engine::Quaternion from = target ? target->GetTransform().Rotation() : Engine::Quaternion::Identity();
            Engine::Quaternion to = Engine::Quaternion::AngleAxis(side == 0 ? -90.0f : 90.0f, axis) * from;
            co_await Over(half, [&](float t) {
                CardEntity* c = target.Get();
                if (!c) return false;
                c->GetTransform().SetRotation(Engine::Quaternion::Slerp(from, to, t));
                return true;
            });
            if (side == 0) {
                Card::RevealableBehaviour* revealable = nullptr;
                if (CardEntity* c = target.Get(); c && c->Revealable(revealable)) {
                    // The other side shows.
                    if (auto* r = c->CardRenderer()) r->SetSide(r->Side() == Rendering::CardSide::Front ? Rendering::CardSide::Back : Rendering::CardSide::Front);
                    co_await Engine::EndOfFrame{};
                }
            }
        }
    }
}

} // namespace Velmora::Game
