#pragma once
#include <memory>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelSetupView.h"

namespace Velmora::UI {

class UIView;

// Opens the views that many places open with the same set-up: the level set-up for a level (and, through
// its ready callback, the level itself), the shop and the out-of-lives popup.
class CommonViewBuilder {
public:
    static constexpr const char* NO_SHOP_LINE = "[CommonViewBuilder] <color=yellow>no shop to open</color>";
    static constexpr const char* NO_LIVES_VIEW_LINE = "[CommonViewBuilder] <color=yellow>no out-of-lives popup to open</color>";

    // The set-up of the player's current level.
    template <class THandler>
    static LevelSetupView* CreateDefaultLevelSetupView(Services::GameSessionContext context);
    // The set-up of prepared contents; Play stores the chosen boosters in them and starts the level.
    template <class THandler>
    static LevelSetupView* CreateLevelSetupView(std::shared_ptr<Game::GameModeContents> contents);
    static LevelSetupViewModel ModelFor(const Game::GameModeContents& contents);

    // The shop, through the registered shop opener; null (and an information line) while there is none.
    static UIView* CreateShop();
    // The out-of-lives popup, through its registered opener; null (and an information line) while there is none.
    static UIView* CreateOutOfLivesView();
};

template <class THandler>
LevelSetupView* CommonViewBuilder::CreateDefaultLevelSetupView(Services::GameSessionContext context) {
    auto level = Data::LevelProvider::FetchLevelByNumber(Data::ProgressionData::LevelNumber());
    if (!level) throw std::runtime_error("failed to fetch level " + std::to_string(Data::ProgressionData::LevelNumber()));
    auto contents = std::make_shared<Game::GameModeContents>(level, context);
    contents->LevelNumber = Data::ProgressionData::LevelNumber();
    contents->RewardsMultiplier = Data::LevelDataObject::RewardMultiplierForDifficulty(level->Difficulty());
    return CreateLevelSetupView<THandler>(contents);
}

template <class THandler>
LevelSetupView* CommonViewBuilder::CreateLevelSetupView(std::shared_ptr<Game::GameModeContents> contents) {
    LevelSetupView* view = UIViewController::CreateView<LevelSetupView, LevelSetupViewModel>(ModelFor(*contents));
    if (!view) return nullptr;
    // The same contents travel from here into the session.
    view->OnReady = [contents](LevelSetupModel output) {
        contents->Boosters = output.Boosters;
        Game::GameSessionHandler::TransitionToGame<THandler>(contents->Level->LevelType(), contents);
    };
    return view;
}

} // namespace Velmora::UI
