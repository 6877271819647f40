/*
 * Turns prepared game contents into the level set-up's model and passes shop and out-of-lives
 * requests to the registered openers. The opener is looked up on each call, so one registered
 * later is picked up without further set-up.
 */
#include "Code/UI/Helpers/CommonViewBuilder.h"

#include "Code/UI/Helpers/ILivesEmptyViewOpener.h"
#include "Code/UI/Helpers/IShopViewOpener.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

// The contents must hold a level, as it is dereferenced unchecked.
LevelSetupViewModel CommonViewBuilder::ModelFor(const Game::GameModeContents& contents) {
    return LevelSetupViewModel(contents.LevelNumber, contents.LevelContext, contents.Level->Difficulty(),
                               contents.Level->BoosterAvailability(), contents.RewardsMultiplier);
}

UIView* CommonViewBuilder::CreateShop() {
    IShopViewOpener* opener = IShopViewOpener::Registered();
    if (!opener) {
        Engine::Log::Info(NO_SHOP_LINE);
        return nullptr;
    }
    return opener->CreateShop();
}

UIView* CommonViewBuilder::CreateOutOfLivesView() {
    ILivesEmptyViewOpener* opener = ILivesEmptyViewOpener::Registered();
    if (!opener) {
        Engine::Log::Info(NO_LIVES_VIEW_LINE);
        return nullptr;
    }
    return opener->CreateOutOfLivesView();
}

} // namespace Velmora::UI
