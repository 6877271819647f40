#pragma once
#include <memory>
#include <vector>

#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewLevelButton.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewProgressIndicator.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

class TreasureHuntViewAnimator;

struct TreasureHuntViewModel {
    // The results of the treasure-hunt level just played, when the map reopens after one.
    std::shared_ptr<Game::GameResults> GameResults;
    bool ReturningFromGameWin() const { return GameResults != nullptr; }
};

// The treasure hunt's map: ten level stones along a trail, the pointer beside the current one and the time
// left in the hunt. Tapping the current stone opens its level set-up. Back from a won level, the won stone
// is ticked, the pointer hops to the next one and that level's set-up opens by itself; once all ten are
// won (and until the chest is claimed) the completion popup opens over the map.
class TreasureHuntView : public UIViewOf<TreasureHuntViewModel> {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR =
        "a TreasureHuntCampaign instance is required to render TreasureHuntCampaign progress .. ";
    static constexpr const char* NO_INDICATOR_ERROR =
        "failed to resolve expected TreasureHuntViewProgressIndicator component reference";
    static constexpr const char* ENDED_TEXT = "Ended";

    float m_IndicatorPositionInvokationDelay = 0.2f;
    float m_IndicatorPositionCompletionDelay = 0.2f;

    static TreasureHuntView* BuildTemplate(Engine::SceneObject& root);
    // Opens the map; with the results of a treasure-hunt level when it follows one.
    static TreasureHuntView* Open(std::shared_ptr<Game::GameResults> results);

    void UIEvent_OnLevelButtonClicked();
    void UIEvent_OnCloseButtonPress();
    void OnLevelButtonClicked(TreasureHuntViewLevelButton& button);
    void OnEntryAnimationComplete();
    // Unloads under its own view type.
    void Close() override;

    const std::vector<Engine::Handle<TreasureHuntViewLevelButton>>& LevelButtons() const { return m_LevelButtons; }
    TreasureHuntViewLevelButton* LevelButton(int index) const;
    TreasureHuntViewProgressIndicator* Indicator() const { return m_Indicator.Get(); }
    Engine::UI::Label* DurationLabel() const { return m_DurationLabel.Get(); }
    bool Progressing() const { return m_Progressing; }

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const TreasureHuntViewModel& model) override;

private:
    Engine::Coroutine Countdown();
    Engine::Coroutine LevelProgressionRoutine(int active, int completed);

    Engine::Handle<TreasureHuntViewAnimator> m_ViewAnimator;
    Data::Campaign::TreasureHuntCampaign* m_Campaign = nullptr;
    std::vector<Engine::Handle<TreasureHuntViewLevelButton>> m_LevelButtons;
    Engine::Handle<Engine::UI::Label> m_DurationLabel;
    Engine::Handle<TreasureHuntViewProgressIndicator> m_Indicator;
    bool m_ClosingAsMap = false;
    bool m_Progressing = false;
};

} // namespace Velmora::UI
