#pragma once
#include <cstdint>

namespace Velmora::Data {

// Which game mode plays a level; stored in level records. The game mode's own LevelType is meant
// to be this type (an alias), so the saved numbers have one definition.
enum class LevelType : std::int32_t { Standard = 0, SideScrolling = 1 };

} // namespace Velmora::Data
