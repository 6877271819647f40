#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelReadLog.h"

namespace Velmora::Data {

// One of a level's card lists ("m_BoardCards" or "m_RackedCards"): an array of card records. An empty
// board record is logged and dropped; an empty rack entry is kept (the deal skips it). A bad record throws
// CardModelFormatError naming the list and the index.
class CardListReader {
public:
    // The most cards a level's board or rack holds (the packaged levels hold at most a few dozen); a
    // longer list is refused before any card of it is read.
    static constexpr int MAX_CARDS = 200;
    static void Read(const nlohmann::json& level, const char* field, bool board, LevelDataObject::CardModelList& target,
                     LevelReadLog& log, const std::string& levelName);
};

} // namespace Velmora::Data
