// Any text given to the promotion configuration parser either loads or raises ConfigException, and the
// window of every promotion it loads can be computed at any moment.
#include <cstdint>
#include <string_view>

#include "CatalogueSeed.h"
#include "Code/Config/ConfigException.h"
#include "Code/Config/PromotionWindow.h"
#include "Code/Config/PromotionsConfig.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::LoadCatalogue();
    FuzzSupport::QuietLog();
    using namespace Velmora::Config;
    using Velmora::Engine::DateTime;
    const DateTime now(2024, 6, 1, 12, 0, 0);
    try {
        const PromotionsConfig config = PromotionsConfig::FromJson(
            std::string_view(reinterpret_cast<const char*>(data), size), "config/promos.json", [now] { return now; });
        for (const auto& [id, promo] : config) {
            for (const DateTime at : {DateTime::MinValue(), now, DateTime::MaxValue()}) {
                const PromotionWindow w = PromotionWindow::AvailabilityRange(promo, at);
                (void)w.Contains(at);
            }
        }
    } catch (const Velmora::Config::ConfigException&) {
    }
    return 0;
}
