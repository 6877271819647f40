#pragma once
#include <string>

namespace Velmora::Engine {

// One call for the start-up: points every platform stand-in that writes files (analytics and attribution
// lines, the notification schedule) at the data folder.
class ServiceStandIns {
public:
    static void SetDataFolder(const std::string& folder);
};

} // namespace Velmora::Engine
