#pragma once
#include <array>

#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/UI/UIViewWidget.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidget.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct HelpingHandProgressWidgetModel : UIViewWidget::IWidgetModel {
    Data::Campaign::HelpingHandCampaign* Campaign = nullptr;
};

// The helping hand on the level set-up: the cards the current streak adds (one per tier reached) and the
// time left, "Ended" once the window has passed. A tap opens the helping hand's information. Created on the
// level set-up through the view manager, which the set-up accepts as one of its band's widgets.
class HelpingHandProgressWidget : public UIViewWidgetOf<HelpingHandProgressWidgetModel, LevelSetupViewWidget> {
public:
    using ProgressWidgetModel = HelpingHandProgressWidgetModel;
    using RecievedAs = std::tuple<LevelSetupViewWidget>;
    static constexpr const char* ENDED_TEXT = "Ended";

    // The widget's template: the panel, its countdown and the tiers' cards, before any model.
    static HelpingHandProgressWidget* BuildTemplate(Engine::SceneObject& root);

    Engine::UI::Image* Card(int index) const { return m_Cards[static_cast<size_t>(index)].Get(); }
    Engine::UI::Label* RemainingLabel() const { return m_LabelRemaining.Get(); }
    void UIEvent_OnPressed();

protected:
    void OnWidgetModelProvided(const HelpingHandProgressWidgetModel& model) override;

private:
    Engine::Coroutine Countdown(Data::Campaign::HelpingHandCampaign* campaign);

    Engine::Handle<Engine::UI::Label> m_LabelRemaining;
    std::array<Engine::Handle<Engine::UI::Image>, 3> m_Cards;
};

} // namespace Velmora::UI
