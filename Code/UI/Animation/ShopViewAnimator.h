#pragma once
#include <functional>
#include <memory>

#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/ShopView.h"

namespace Velmora::UI {

// The shop's entry and exit, and the staggered entry and exit of its tiles.
class ShopViewAnimator : public UIViewAnimatorOf<ShopView> {
public:
    // Seconds between the starts of two tile animations.
    float m_AnimationSpacing = 0.08f;

    // Staggered tile animations; the flag turns true when the last animated tile has finished (at once
    // when no tile is active). Hiding runs the tiles in reverse.
    std::shared_ptr<bool> AnimateComponentsAsync(bool show);
    void AnimateComponents(bool show);
    // The exit / the entry routine without tile animation.
    void AnimateHide();
    void AnimateShow();

protected:
    void OnAnimateEntry() override;
    void OnAnimateExit() override;

private:
    void Animate(const std::vector<BaseShopItemComponent*>& tiles, bool show, std::shared_ptr<bool> done);
    Engine::Coroutine EntryRoutine(bool animateTiles);
    Engine::Coroutine ExitRoutine();
    Engine::Coroutine TileRoutine(Engine::Handle<BaseShopItemComponent> tile, bool show, float delay, std::shared_ptr<bool> done);
};

} // namespace Velmora::UI
