#include "Code/App/GameScenes.h"

#include "Code/App/CampaignSetup.h"
#include "Code/App/DataSetup.h"
#include "Code/App/HubSetup.h"
#include "Code/App/QuickPlayStartup.h"
#include "Code/App/RestorationSetup.h"
#include "Code/App/RestorationTokenCap.h"
#include "Code/App/ServicesSetup.h"
#include "Code/App/SessionPopupsSetup.h"
#include "Code/App/SessionSetup.h"
#include "Code/App/ShopSetup.h"
#include "Code/App/TutorialSetup.h"
#include "Code/Build/BuildSettings.h"
#include "Code/DebugUtility/DebugUtilityKeys.h"
#include "Code/DebugUtility/DebugUtilityView.h"
#include "Code/DebugUtility/PerformanceMonitor.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/UI/Helpers/SavingFailedNotice.h"
#include "Code/UI/Views/SettingsView.h"
#include "Code/Startup/VLApplication.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"

namespace Velmora {

namespace {
void BuildGameScene() {
    // The view manager, its canvas and the event system come first: the start-up opens its launch view
    // on its first frame.
    BuildViewRoot();
    UI::SavingFailedNotice::Build();
    Engine::SceneObject::Create("AudioHandler")->AddComponent<Audio::AudioHandler>();
    BuildServices();
    BuildShopServices();
    InstallSimulatedRewardedVideo();
    BuildGameSession();
    Engine::SceneObject::Create("VLApplication")->AddComponent<VLApplication>();
    Engine::SceneObject::Create("DebugUtilityKeys")->AddComponent<DebugUtility::DebugUtilityKeys>();
}

// Opens the game in place of a scene this build does not offer.
class OpenGameScene : public Engine::Component {
protected:
    void OnStart() override { Engine::SceneManager::Load(GAME_SCENE, Engine::LoadSceneMode::Single); }
};
} // namespace

void RegisterGameScenes() {
    RegisterServices();
    RegisterDataServices();
    RegisterViews();
    RegisterHub();
    RegisterShop();
    RegisterRestoration();
    RegisterRestorationTokenCap();
    RegisterSessionServices();
    RegisterTutorials();
    RegisterCampaigns();
    RegisterQuickPlay();
    // The debug menu's template is known to the view manager only when the menu is first opened, so the
    // start-up does not warm it up with the game's views.
    Engine::Templates::Register<DebugUtility::DebugUtilityView>(
        std::function<DebugUtility::DebugUtilityView*(Engine::SceneObject&)>(&DebugUtility::DebugUtilityView::BuildTemplate));
    Engine::Templates::Register<DebugUtility::PerformanceMonitor>(
        std::function<DebugUtility::PerformanceMonitor*(Engine::SceneObject&)>(&DebugUtility::PerformanceMonitor::BuildTemplate));
    // The settings screen's debug button (cheat builds only) opens the debug menu.
    static bool settingsDebugButton = false;
    if (!settingsDebugButton) {
        settingsDebugButton = true;
        UI::SettingsView::OnDebugUtilityViewRequested().Add([] {
            if (!DebugUtility::DebugUtilityView::Open()) DebugUtility::DebugUtilityView::Create();
        });
    }
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildGameScene(); });
    // The level editor is a development tool: a production build opens the game instead.
    Engine::SceneManager::Register(EDITOR_SCENE, [](Engine::Scene&) {
        bool development = false;
        try {
            development = Build::BuildSettings::DevelopmentBuild();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[LevelEditor] build settings unreadable: ") + e.what());
        }
        if (!development) {
            Engine::Log::Error("[LevelEditor] the level editor is only available in development and internal builds; opening the game");
            Engine::SceneObject::Create("OpenGameScene")->AddComponent<OpenGameScene>();
            return;
        }
        LevelEditor::BuildLevelEditorScene();
        Engine::SceneObject::Create("DebugUtilityKeys")->AddComponent<DebugUtility::DebugUtilityKeys>();
    });
}

} // namespace Velmora
