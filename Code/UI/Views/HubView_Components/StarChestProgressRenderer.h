#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// The star chest meter on the hub: "n / 20" with a fill, a bump on every change, the claimable look from 20
// on. The count it shows leaves out the stars still flying in after a win (they are saved already), so it
// counts up as they land and turns claimable at a shown 20. Pressed while claimable it claims 20 stars,
// pays the star chest and shows it opening; pressed earlier it opens the small popup with the count.
class StarChestProgressRenderer : public Engine::Component {
public:
    static constexpr const char* CHEST_ASSET_PATH = "Chests/Chest (StarChest)";
    static constexpr const char* PAYOUT_CONTEXT = "star_chest";
    static constexpr float BUMP_DURATION = 0.5f;

    Engine::Handle<Engine::UI::Button> m_Button;
    Engine::Handle<Engine::UI::Label> m_ProgressLabel;
    Engine::Handle<Engine::UI::Image> m_ProgressImage;
    Engine::Handle<Engine::Animator> m_ChestAnimator;
    Engine::AnimationCurve m_ScaleAnimation{{{0, 1}, {0.25f, 1.18f}, {0.6f, 0.94f}, {1, 1}}};

    // The stars shown: the saved ones less those still in flight.
    static int ShownStars();
    static bool ShownClaimable();
    void UpdateProgress();
    void UIEvent_OnPressed();

    // The chest's contents (the packaged asset; none when it is missing or does not read).
    static std::shared_ptr<Data::Rewards::RewardableItemCollection> LoadChest();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnStarsChanged();
    void OnClaimReady();
    void RestartBump();
    Engine::Coroutine BumpRoutine();
    Engine::Coroutine FirstFrame();

    Engine::CoroutineHandle m_Bump;
    bool m_ClaimableShown = false;
    // The label holds a count below a full chest.
    bool m_ShownBelowFull = false;
};

} // namespace Velmora::UI
