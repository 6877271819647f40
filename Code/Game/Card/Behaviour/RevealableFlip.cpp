/*
 * Turns a card over in two quarter turns of its renderer and swaps the visible side between them.
 * The phase stored on the behaviour steers it: Reveal and Conceal set it before the routine
 * starts, so a repeated call returns early and a call the other way first stops the running flip.
 * The routine sets the final phase as its last step. An inactive behaviour gets its end state at
 * once.
 */
#include "Code/Game/Card/Behaviour/RevealableFlip.h"

#include <functional>
#include <memory>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Game::Card {

namespace {
Rendering::CardEntityRenderer* RendererOf(RevealableBehaviour& behaviour) {
    CardEntity* card = behaviour.Target();
    return card ? card->CardRenderer() : nullptr;
}

Engine::Coroutine RotationRoutine(Engine::Handle<Rendering::CardEntityRenderer> renderer, Engine::Vector3 axis, float angle, float duration) {
    if (!renderer) co_return;
    Engine::Quaternion origin = renderer->GetTransform().Rotation();
    // Multiplied from the left, the turn is about the given axis in world space, on top of the
    // rotation held at the start.
    Engine::Quaternion target = Engine::Quaternion::AngleAxis(angle, axis) * origin;
    // The share e / d sets the angle: 0.05 of 0.1 s is half the quarter turn, 45 degrees. A zero
    // duration counts as finished, which avoids dividing by zero.
    auto wait = std::make_shared<WaitForDurationWithCallback>(duration, [renderer, origin, target](float e, float d) {
        if (auto* r = renderer.Get()) r->GetTransform().SetRotation(Engine::Quaternion::Slerp(origin, target, d > 0 ? e / d : 1.0f));
    });
    co_await wait;
    // Lands on the exact target wherever the last step left it; the renderer may have been
    // destroyed during the wait.
    if (auto* r = renderer.Get()) r->GetTransform().SetRotation(target);
}

Engine::Coroutine FlipRoutine(Engine::Handle<RevealableBehaviour> behaviour, bool toFront) {
    auto* b = behaviour.Get();
    Rendering::CardEntityRenderer* renderer = b ? RendererOf(*b) : nullptr;
    if (!renderer) co_return;
    Engine::Handle<Rendering::CardEntityRenderer> handle(renderer);
    // The card's own vertical axis: the card turns like a page.
    Engine::Vector3 axis = renderer->GetTransform().Up();
    float half = RevealableFlip::ANIMATION_FLIP_DURATION * 0.5f;
    // Held by name: the toolchain mishandles temporaries in a co_await operand.
    Engine::Coroutine toEdge = RotationRoutine(handle, axis, -90.0f, half);
    co_await std::move(toEdge);
    // The card is edge-on here, so the swap is not seen. Turning back by +90 after -90 ends at the
    // starting rotation, with the new side showing.
    if (auto* r = handle.Get()) r->SetSide(toFront ? Rendering::CardSide::Front : Rendering::CardSide::Back);
    Engine::Coroutine toViewer = RotationRoutine(handle, axis, 90.0f, half);
    co_await std::move(toViewer);
    if (auto* r = behaviour.Get()) r->SetState(toFront ? RevealableBehaviour::Phase::Revealed : RevealableBehaviour::Phase::Concealed);
}
} // namespace

// A turn the other way that is still running is given up first, its card set straight again, so two
// flips never turn one card at once.
static void StopRunningFlip(RevealableBehaviour& behaviour) {
    behaviour.StopAllCoroutines();
    // The stopped flip may have left the renderer at an angle, which the next flip would otherwise
    // take as its starting rotation.
    if (auto* r = RendererOf(behaviour)) r->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
}

void RevealableFlip::Reveal(RevealableBehaviour& behaviour) {
    if (behaviour.Revealed() || behaviour.Revealing()) return;
    if (behaviour.Concealing()) StopRunningFlip(behaviour);
    behaviour.SetState(RevealableBehaviour::Phase::Revealing);
    if (!behaviour.IsActiveAndEnabled()) {
        SetRevealed(behaviour, true);
        return;
    }
    behaviour.StartCoroutine(FlipRoutine(Engine::Handle<RevealableBehaviour>(&behaviour), true));
}

void RevealableFlip::Conceal(RevealableBehaviour& behaviour) {
    if (behaviour.State() == RevealableBehaviour::Phase::Concealed || behaviour.Concealing()) return;
    if (behaviour.Revealing()) StopRunningFlip(behaviour);
    behaviour.SetState(RevealableBehaviour::Phase::Concealing);
    if (!behaviour.IsActiveAndEnabled()) {
        SetRevealed(behaviour, false);
        return;
    }
    behaviour.StartCoroutine(FlipRoutine(Engine::Handle<RevealableBehaviour>(&behaviour), false));
}

void RevealableFlip::SetRevealed(RevealableBehaviour& behaviour, bool revealed) {
    // Without a renderer only the phase changes.
    if (auto* r = RendererOf(behaviour)) r->SetSide(revealed ? Rendering::CardSide::Front : Rendering::CardSide::Back);
    behaviour.SetState(revealed ? RevealableBehaviour::Phase::Revealed : RevealableBehaviour::Phase::Concealed);
}

} // namespace Velmora::Game::Card
