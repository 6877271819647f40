#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

struct ChestOpenViewModel {
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Contents;
    bool valid = true; // a model without contents (the default) is refused
};

// A claimed chest, already paid: the player squeezes it by pressing and opens it by releasing; then one
// reward view per item shows what it held, and a summary lays them all out. It only presents.
class ChestOpenView : public UIViewOf<ChestOpenViewModel>, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    using ChestOpenViewModel = UI::ChestOpenViewModel;
    static constexpr const char* RELEASE_TEXT = "Release to open!";

    Engine::Handle<Engine::Animator> m_ChestAnimator;
    Engine::Handle<Engine::UI::Label> m_InstructionLabel;
    // The chest's picture, and its look once the lid has come open.
    Engine::Handle<Engine::UI::Image> m_ChestImage;
    std::shared_ptr<Engine::UI::UiSprite> m_OpenedSprite;

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    bool Opening() const { return m_ChestOpenRoutine.Valid(); }

    static ChestOpenView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const ChestOpenViewModel& model) override;

private:
    Engine::Coroutine AwaitInputRelease();
    Engine::Coroutine ChestOpenRoutine();

    Engine::CoroutineHandle m_ChestOpenRoutine;
    Engine::CoroutineHandle m_AwaitInputReleaseRoutine;
};

// The chest screen comes and goes through its state machine's "View Entry" (the chest grows in, then
// sways) and "View Exit" states; nothing is prepared beyond the view.
class ChestOpenViewAnimator : public UIViewAnimatorOf<ChestOpenView> {};

} // namespace Velmora::UI
