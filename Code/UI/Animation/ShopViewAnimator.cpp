/*
 * Plays the view's entry and exit states and starts one coroutine per active tile. The tile
 * routines run beside the view's state, so the view's completion does not wait for them. A caller
 * that needs their end polls the shared flag, which is handed down to the last tile's routine.
 */
#include "Code/UI/Animation/ShopViewAnimator.h"

#include <algorithm>

#include "Code/UI/Routine/WaitForAnimation.h"

namespace Velmora::UI {

void ShopViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine(true)); }
void ShopViewAnimator::OnAnimateExit() { StartCoroutine(ExitRoutine()); }
void ShopViewAnimator::AnimateHide() { StartCoroutine(ExitRoutine()); }
// Hiding and showing share the exit and entry routines, so they invoke the same completions as a
// real exit or entry.
void ShopViewAnimator::AnimateShow() { StartCoroutine(EntryRoutine(false)); }

Engine::Coroutine ShopViewAnimator::EntryRoutine(bool animateTiles) {
    const bool played = PlayAnimation(DefaultEntryAnimationName);
    if (animateTiles) AnimateComponents(true);
    if (played && ViewAnimator()) co_await WaitForAnimation(ViewAnimator());
    InvokeEntryAnimationCompletion();
}

Engine::Coroutine ShopViewAnimator::ExitRoutine() {
    if (PlayAnimation(DefaultExitAnimationName) && ViewAnimator()) co_await WaitForAnimation(ViewAnimator());
    InvokeExitAnimationCompletion();
}

void ShopViewAnimator::AnimateComponents(bool show) {
    if (ShopView* view = View()) Animate(view->Components(), show, nullptr);
}

std::shared_ptr<bool> ShopViewAnimator::AnimateComponentsAsync(bool show) {
    auto done = std::make_shared<bool>(false);
    ShopView* view = View();
    if (!view) {
        *done = true;
        return done;
    }
    std::vector<BaseShopItemComponent*> tiles = view->Components();
    // Only this local copy is reversed; the flag then goes to the tile that ends up last, the
    // first in the view's order.
    if (!show) std::reverse(tiles.begin(), tiles.end());
    Animate(tiles, show, done);
    return done;
}

void ShopViewAnimator::Animate(const std::vector<BaseShopItemComponent*>& tiles, bool show, std::shared_ptr<bool> done) {
    std::vector<BaseShopItemComponent*> active;
    // Filtering before the delays are worked out leaves no gap: with the second of three tiles
    // inactive, the third starts at 0.08 s, not 0.16 s.
    for (auto* tile : tiles)
        if (tile && tile->Owner().ActiveInHierarchy()) active.push_back(tile);
    if (active.empty()) {
        if (done) *done = true;
        return;
    }
    // The completion rides on the last active tile, whichever tile comes first in the list.
    for (std::size_t k = 0; k < active.size(); ++k)
        StartCoroutine(TileRoutine(Engine::Handle<BaseShopItemComponent>(active[k]), show, static_cast<float>(k) * m_AnimationSpacing,
                                   k + 1 == active.size() ? done : nullptr));
}

// The handle and flag are taken by value because the routine outlives the call that starts it, and
// the tile is looked up again after each wait.
Engine::Coroutine ShopViewAnimator::TileRoutine(Engine::Handle<BaseShopItemComponent> tile, bool show, float delay,
                                                std::shared_ptr<bool> done) {
    co_await Engine::EndOfFrame{};
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    Engine::Animator* animator = tile ? tile->Animator() : nullptr;
    if (animator) {
        // The animator is enabled just for the length of its animation and switched off again
        // afterwards.
        animator->SetEnabled(true);
        co_await Engine::EndOfFrame{};
        animator = tile ? tile->Animator() : nullptr;
        if (animator && animator->Play(show ? DefaultEntryAnimationName : DefaultExitAnimationName))
            co_await WaitForAnimation(animator);
        if (auto* a = tile ? tile->Animator() : nullptr) a->SetEnabled(false);
    } else if (tile) {
        tile->SetIsVisible(show);
    }
    // Set also when the tile has gone or has no animator, so whoever polls the flag is released.
    if (done) *done = true;
}

} // namespace Velmora::UI
