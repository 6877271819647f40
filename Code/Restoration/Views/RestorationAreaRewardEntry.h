#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine {
class Animator;
}
namespace Velmora::Engine::UI {
class Image;
class Label;
class RectTransform;
class UiSprite;
}

namespace Velmora::UI {

// The gift at the end of the area progress bar: a tap shows what the area pays when it is complete, a
// second tap (or any tap while it shows) hides it again.
class RestorationAreaRewardEntry : public Engine::Component {
public:
    Engine::SceneObject* m_PreviewPopup = nullptr;
    Engine::UI::Label* m_PreviewLabel = nullptr;
    Engine::UI::Image* m_GiftRenderer = nullptr;
    std::vector<std::shared_ptr<Engine::UI::UiSprite>> m_GiftIcons;
    Engine::Handle<Engine::Animator> m_Animator;

    void SetPayout(const std::shared_ptr<Data::Rewards::RewardableItemCollection>& rewards);
    void SetPosition(int position);
    Engine::UI::RectTransform* RectTransform() const;
    void AnimateOpen();
    void AnimateExit();
    void UIEvent_OnPressed();
    bool PreviewShown() const;

protected:
    void OnCreate() override;

private:
    Engine::Coroutine ExitRoutine();
};

} // namespace Velmora::UI
