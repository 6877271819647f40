#pragma once
// The level road's session views with a stand-in for the hub: a full-screen popup with the level, lives,
// coins, the last win and a Play button, in place of the hub view and its settlement. For tests, benchmarks
// and tools that play the road without the hub.
#include <memory>
#include <string>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"
#include "Code/UI/Views/SessionViews.h"
#include "Tests/Support/StandInPopupView.h"

namespace Velmora::Tests {

class StandInHubSessionViews : public UI::SessionViews {
public:
    static constexpr const char* HUB = "Hub";

    void UnloadHub() override { StandInPopupView::CloseKind(HUB); }
    // Back from a won level, the stand-in offers the next level at once.
    void OpenHub(std::shared_ptr<Game::GameResults> results, Data::Promotions::IActivePromotionsHandler*) override {
        StandInPopupView::CloseKind(HUB);
        StandInPopupView::Model model;
        model.Kind = HUB;
        model.Title = "Velmora";
        model.FullScreen = true;
        model.SortingOrder = 50;
        model.Lines.push_back("Level " + std::to_string(Data::ProgressionData::LevelNumber()));
        model.Lines.push_back("Lives " + std::to_string(Data::DataSource::OfType<Data::LivesData>().Lives()) + "   Coins " +
                              std::to_string(Data::BalanceData::GetBalance(Data::BalanceType::Coins)));
        if (results) model.Lines.push_back("Won " + StarsText(results->Stars) + "  +" + std::to_string(results->Coins) + " coins");
        model.Actions.push_back({"Play", [] { OpenLevelSetup(); }, true, true, true});
        StandInPopupView::Create(model);
        if (results) OpenLevelSetup();
    }

    // The level set-up of the player's current level; Play starts it through the session handler.
    static Engine::Handle<Engine::SceneObject> OpenLevelSetup() {
        return UI::ILevelSetupScreen::Current().Open(Data::ProgressionData::LevelNumber());
    }

private:
    static std::string StarsText(int stars) {
        std::string text;
        for (int i = 0; i < 3; ++i) text += i < stars ? "\xE2\x98\x85" : "\xE2\x98\x86";
        return text;
    }
};

} // namespace Velmora::Tests
