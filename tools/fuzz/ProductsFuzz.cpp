// Any text given to the product catalogue either loads or raises ConfigException.
#include <cstdint>
#include <string_view>

#include "Code/Config/ConfigException.h"
#include "Code/Config/ProductResolver.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    using Velmora::Config::ProductResolver;
    // Only ConfigException counts as a refusal; another exception type escapes and ends the run as
    // a finding.
    try {
        ProductResolver::LoadAllProducts(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& product : ProductResolver::Products()) (void)product.Valid();
    } catch (const Velmora::Config::ConfigException&) {
    }
    // Runs after a refusal too, so products from one input cannot affect the next.
    ProductResolver::Reset();
    return 0;
}
