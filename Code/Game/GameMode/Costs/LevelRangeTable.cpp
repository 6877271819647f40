#include "Code/Game/GameMode/Costs/LevelRangeTable.h"

#include "Code/Data/Level/LevelProvider.h"
#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Game {

bool PricedLevelForActiveContext(int level, int& pricedLevel) {
    using Services::GameSessionContext;
    switch (Services::AnalyticsManager::ActiveContext()) {
    case GameSessionContext::main:
    case GameSessionContext::treasure_hunt: pricedLevel = level; return true;
    case GameSessionContext::end_of_content: pricedLevel = Data::LevelProvider::MaxLevelIndex() + 1; return true;
    default: return false;
    }
}

} // namespace Velmora::Game
