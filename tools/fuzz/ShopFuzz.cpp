// Any text given to the shop configuration parser either loads or raises ConfigException.
#include <cstdint>
#include <string_view>

#include "CatalogueSeed.h"
#include "Code/Config/ConfigException.h"
#include "Code/Config/ShopConfig.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Loads on the first input only and stays for the rest of the run; it precedes QuietLog, which
    // then empties the log capture.
    FuzzSupport::LoadCatalogue();
    FuzzSupport::QuietLog();
    using namespace Velmora::Config;
    try {
        const ShopConfig shop =
            ShopConfig::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), "config/shop.json");
        // The sum is discarded; it is there to call both methods on every component that was read.
        for (const auto& component : shop.Components()) (void)(component->RowHeight() + component->Available());
    } catch (const Velmora::Config::ConfigException&) {
    }
    return 0;
}
