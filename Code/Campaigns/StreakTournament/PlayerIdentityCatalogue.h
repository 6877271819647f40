#pragma once
#include <string>
#include <vector>

namespace Velmora::Data::Catalogue {

// The display names of the tournament's rivals, packaged as {"identities":[{"name":…},…]}. Read once per
// process, on first use.
class PlayerIdentityCatalogue {
public:
    static constexpr const char* JSON_PATH = "Catalogue/[catalogue] PlayerIdentities";
    static constexpr const char* MISSING_ERROR = "failed to load expected json asset at path: Catalogue/[catalogue] PlayerIdentities";

    struct PlayerIdentity {
        std::string name;
    };

    // Every name in file order. A missing or unreadable asset is a std::runtime_error (the first error
    // above, or what does not parse); entries without a usable name are left out with a warning.
    static const std::vector<PlayerIdentity>& FetchAll();
    // How many names FetchAll gives; -1 when the asset cannot be read (no exception).
    static int TryCount();

    // Forgets what was read (tests that package their own).
    static void ResetForTests();
};

} // namespace Velmora::Data::Catalogue
