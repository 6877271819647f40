#pragma once
#include <array>

#include "Code/UI/Elements/ChestIcon.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/RackupProgressWidget.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

class LevelClimbProgressWidgetAnimator;

// The climb as the widget is given it: the level reached and the chests on the way.
struct LevelClimbProgressWidgetModel : UIViewWidget::IWidgetModel {
    int Level = 0;
    std::array<Data::Campaign::LevelClimbCampaign::Payout, 3> Payouts{};
};

// The climb's progress toward its next chest: the chest, a bar filling from the last chest to the next
// with a shine running over it, the count "{0}/{1}" of levels on that stretch, the time left, and three
// shrubs, one over each chest, that burn away as their chest is reached. Created through the view manager
// on the level set-up (in its band) and on the rack-up (which plays a won level on it).
class LevelClimbProgressWidget : public UIViewWidgetOf<LevelClimbProgressWidgetModel, RackupProgressWidget> {
public:
    using LevelClimbProgressModel = LevelClimbProgressWidgetModel;
    using PayoutList = decltype(LevelClimbProgressWidgetModel::Payouts);
    using RecievedAs = std::tuple<RackupProgressWidget, LevelSetupViewWidget>;
    static constexpr const char* FORMAT = "{0}/{1}";
    static constexpr const char* COMPLETED_TEXT = "Completed";
    static constexpr const char* ENDED_TEXT = "Ended";

    // The widget's template: panel, bar, chest and shrubs, before any model.
    static LevelClimbProgressWidget* BuildTemplate(Engine::SceneObject& root);

    // Raised when one level of progress has been shown (the climb counts the level there).
    Engine::Event<> OnProgressionAnimationComplete;

    // The climb as shown now (a played level moves it on from the model the widget was given).
    const LevelClimbProgressModel& Model() const { return m_Model; }
    const PayoutList& Payouts() const { return m_Model.Payouts; }
    // A new shown state: target chest, count, fill and preview follow it.
    void SetModel(const LevelClimbProgressModel& model);

    // The rack-up's side.
    void DisableInput() override;
    void AnimateLevelProgression() override;
    bool LevelProgressionAnimating() const override;
    bool ProgressPresentationOpen() const override;
    void Hide() override;
    // After a chest was paid: the bar empties and the widget moves on to the next chest ("Completed" at the
    // top of the climb).
    void AnimatePayoutChange();
    void UIEvent_OnInformationButtonPress();

    // The payout the model's level climbs toward, the length of its stretch, the levels won on it.
    const Data::Campaign::LevelClimbCampaign::Payout& PayoutTarget() const;
    int SegmentLength() const;
    int LocalProgress() const;
    float NormalisedProgress() const { return m_NormalisedProgress; }
    void SetNormalisedProgress(float value);

    const std::string& Text() const;
    const std::string& DurationText() const;
    // The widget's chest, where a paid chest's presentation starts.
    Engine::UI::RectTransform* RewardIcon() const { return m_PayoutIcon.Get(); }
    Elements::ChestIcon* PayoutChestIcon() const { return m_PayoutChestIcon.Get(); }
    LevelClimbProgressWidgetAnimator* Animator() const { return m_Animator.Get(); }

    // The stretch that level lies on: the levels climbed since the last chest, and the stretch's length.
    static std::pair<int, int> Stretch(int level, const PayoutList& payouts);

protected:
    // The given model: shown at once, the shrubs of the chests already reached burnt away.
    void OnWidgetModelProvided(const LevelClimbProgressModel& model) override;
    // Placed on its view: the shine starts running over the bar.
    void OnWidgetPlaced() override;

private:
    Engine::Coroutine Countdown();
    Engine::Coroutine ProgressionRoutine(int shownProgress, int length);
    Engine::Coroutine PayoutChangeRoutine();

    LevelClimbProgressModel m_Model;
    Engine::Handle<Engine::UI::Label> m_PayoutProgressLabel;
    Engine::Handle<Engine::UI::Label> m_LabelDuration;
    Engine::Handle<Engine::UI::RectTransform> m_ProgressImage;
    Engine::Handle<Engine::UI::RectTransform> m_PayoutIcon;
    Engine::Handle<Elements::ChestIcon> m_PayoutChestIcon;
    Engine::Handle<LevelClimbProgressWidgetAnimator> m_Animator;
    float m_FillWidth = 0;
    float m_NormalisedProgress = 0;
    bool m_ShineWanted = false;
};

} // namespace Velmora::UI
