#include "Code/App/GameScenes.h"

#include "Code/App/DataSetup.h"
#include "Code/App/HubSetup.h"
#include "Code/App/RestorationSetup.h"
#include "Code/App/RestorationTokenCap.h"
#include "Code/App/ServicesSetup.h"
#include "Code/App/SessionPopupsSetup.h"
#include "Code/App/SessionSetup.h"
#include "Code/App/TutorialSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/UI/Helpers/SavingFailedNotice.h"
#include "Code/VLApplication.h"
#include "Engine/Core/Scene.h"

namespace Velmora {

void RegisterGameScenes() {
    RegisterServices();
    RegisterDataServices();
    RegisterViews();
    RegisterHub();
    RegisterRestoration();
    RegisterRestorationTokenCap();
    RegisterSessionServices();
    RegisterTutorials();
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) {
        // The view manager, its canvas and the event system come first: the start-up opens its launch view
        // on its first frame.
        BuildViewRoot();
        UI::SavingFailedNotice::Build();
        Engine::SceneObject::Create("AudioHandler")->AddComponent<Audio::AudioHandler>();
        BuildServices();
        InstallSimulatedRewardedVideo();
        BuildGameSession();
        Engine::SceneObject::Create("VLApplication")->AddComponent<VLApplication>();
    });
}

} // namespace Velmora
