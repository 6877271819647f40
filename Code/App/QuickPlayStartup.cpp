#include "Code/App/QuickPlayStartup.h"

#include "Code/App/QuickPlayEditorTransitionHandler.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/UI/Views/EditorOnly/QuickPlayEditorTransitionControlView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

#include <exception>
#include <string>

namespace Velmora {

QuickPlayEditorTransitionHandler* QuickPlayStartup::FindHandler() {
    for (auto* handler : Engine::SceneManager::FindComponents<QuickPlayEditorTransitionHandler>(true))
        if (handler && !handler->Returning() && handler->TestContents()) return handler;
    return nullptr;
}

bool QuickPlayStartup::Pending() { return FindHandler() != nullptr; }

bool QuickPlayStartup::Begin(Data::Promotions::IActivePromotionsHandler* promotions) {
    QuickPlayEditorTransitionHandler* handler = FindHandler();
    if (!handler) {
        Engine::Log::Error("[QuickPlay] no quick-play handler to start");
        return false;
    }
    // The handler came from the editor scene: it meets this scene's session handler only now.
    handler->Initialize(Game::GameSessionHandler::Instance(), promotions);
    try {
        handler->TransitionToGame(handler->TestContents());
    } catch (const std::exception& e) {
        // An edited level the game cannot build: say why and leave the player in the game with its hub.
        Engine::Log::Error(std::string("[QuickPlay] the level could not start: ") + e.what());
        return false;
    }
    return true;
}

void RegisterQuickPlay() {
    static QuickPlayEditorTransitionFactory factory;
    LevelEditor::IQuickPlayTransitionFactory::SetCurrent(&factory);
    IQuickPlayStartup::SetCurrent(std::make_unique<QuickPlayStartup>());
    RegisterViewTemplate<UI::QuickPlayEditorTransitionControlView>(&UI::QuickPlayEditorTransitionControlView::BuildTemplate);
}

} // namespace Velmora
