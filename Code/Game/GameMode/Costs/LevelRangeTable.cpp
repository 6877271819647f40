/*
 * Maps a session context and level number to the level whose prices apply, for providers to look
 * up in their range tables.
 */
#include "Code/Game/GameMode/Costs/LevelRangeTable.h"

#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Game {

bool PricedLevelForActiveContext(int level, int& pricedLevel) {
    return PricedLevelForContext(Services::AnalyticsManager::ActiveContext(), level, pricedLevel);
}

bool PricedLevelForContext(Services::GameSessionContext context, int level, int& pricedLevel) {
    using Services::GameSessionContext;
    switch (context) {
    case GameSessionContext::main:
    case GameSessionContext::treasure_hunt: pricedLevel = level; return true;
    // The passed level is ignored: end-of-content levels share one priced number.
    case GameSessionContext::end_of_content: pricedLevel = Data::LevelNumber::OfIndex(Data::LevelProvider::MaxLevelIndex()).Number(); return true;
    // pricedLevel is left untouched, so callers must test the result first.
    default: return false;
    }
}

} // namespace Velmora::Game
