#include "Code/App/SessionSetup.h"

#include "Code/Game/GameMode/Transitions/OnboardTransitionHandler.h"

#include "Code/App/GameSessionStarter.h"
#include "Code/Game/Boosters/BoosterInstancer.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameMode.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Game/GameMode/Transitions/TreasureHuntTransitionHandler.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Game/Streak/CardStreakPayoutRoutine.h"
#include "Code/Game/Streak/StreakCycler.h"
#include "Code/UI/Routine/CoinStreakRewardPayoutRoutine.h"
#include "Code/App/ViewsSetup.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/StreakMeterPopup.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupScreen.h"
#include "Code/UI/Views/SessionViews.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"

namespace Velmora {

void RegisterSessionServices() {
    Game::Boosters::BoosterInstancer::RegisterTemplates();
    // The standard game mode: the mode on the root, its counters and the table as children. The game plays
    // on the card table's piles.
    // The parts every game mode carries: its counters, the streak cycler with one payout per reward kind, the
    // table and the booster instancer.
    static const auto addParts = [](Engine::SceneObject& root) {
        Engine::SceneObject::Create("ScoreCounter", &root)->AddComponent<Game::ScoreCounter>();
        Engine::SceneObject::Create("StreakCounter", &root)->AddComponent<Game::Streak::StreakCounter>();
        auto* cycler = Engine::SceneObject::Create("StreakCycler", &root)->AddComponent<Game::Streak::StreakCycler>();
        // One payout component per streak reward kind, beside the cycler.
        Engine::SceneObject& payouts = cycler->Owner();
        cycler->m_RewardHandlers = {Engine::Handle<Game::Streak::StreakRewardPayoutRoutine>(payouts.AddComponent<UI::CoinStreakRewardPayoutRoutine>()),
                                    Engine::Handle<Game::Streak::StreakRewardPayoutRoutine>(payouts.AddComponent<Game::Streak::RankCardStreakPayoutRoutine>()),
                                    Engine::Handle<Game::Streak::StreakRewardPayoutRoutine>(payouts.AddComponent<Game::Streak::TornadoCardStreakPayoutRoutine>()),
                                    Engine::Handle<Game::Streak::StreakRewardPayoutRoutine>(payouts.AddComponent<Game::Streak::WildCardStreakPayoutRoutine>())};
        Engine::SceneObject::Create("Table", &root)->AddComponent<Game::PileTableDriver>();
        root.AddComponent<Game::Boosters::BoosterInstancer>();
    };
    Engine::Templates::Register<Game::MainGameMode>([](Engine::SceneObject& root) {
        auto* game = root.AddComponent<Game::MainGameMode>();
        addParts(root);
        return game;
    });
    // The side-scrolling mode: the same parts, its animator and the decor of its wide board.
    Engine::Templates::Register<Game::SidescrollingGameMode>([](Engine::SceneObject& root) {
        auto* game = Game::SidescrollingGameMode::BuildTemplate(root);
        addParts(root);
        return game;
    });
    RegisterViewTemplate<UI::GameView>(&UI::GameView::BuildTemplate);
    RegisterViewTemplate<UI::Elements::StreakMeterPopup>(&UI::Elements::StreakMeterPopup::BuildTemplate);
    // The shop opened from a level (a consumable nobody can pay for) takes the game screen's whole room.
    UI::GameViewAnimator::ListOverrideSource<UI::ShopView>(UI::GameViewAnimator::Room::Full);
    if (!Game::ISessionViews::Current())
        Game::ISessionViews::SetCurrent(std::make_unique<UI::SessionViews>());

    IGameSessionStarter::SetCurrent(std::make_unique<GameSessionStarter>());
    // The hub's play button and its level transition open the level set-up.
    UI::ILevelSetupScreen::SetCurrent(std::make_unique<UI::LevelSetupScreen>());
}

void BuildGameSession() {
    auto* root = Engine::SceneObject::Create("GameSessionHandler");
    auto* handler = root->AddComponent<Game::GameSessionHandler>();
    handler->AddGameModeTemplate<Game::MainGameMode, Game::GameMode>();
    handler->AddGameModeTemplate<Game::SidescrollingGameMode, Game::GameMode>();
    Engine::SceneObject::Create("DefaultTransitionHandler", root)->AddComponent<Game::DefaultTransitionHandler>();
    Engine::SceneObject::Create("OnboardTransitionHandler", root)->AddComponent<Game::OnboardTransitionHandler>();
    Engine::SceneObject::Create("TreasureHuntTransitionHandler", root)->AddComponent<Game::TreasureHuntTransitionHandler>();
    // Without the view root's event system, taps reach the views through the toolkit's own.
    if (!Engine::SceneManager::FindComponent<Engine::UI::EventSystem>(true)) {
        auto* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        events->AddComponent<Engine::UI::InputModule>();
    }
}

} // namespace Velmora
