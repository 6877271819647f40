#include "Code/Utility/GameInfo.h"
namespace Velmora {
const char* GameTitle() { return "Velmora"; }
} // namespace Velmora
