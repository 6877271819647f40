#pragma once
// The source tree's packaged Assets folder, found from the tests' data folder (VELMORA_TEST_DATA is
// Tests/Data, two levels below the tree's root).
#include <filesystem>

namespace Velmora::Tests {

inline std::filesystem::path PackagedAssetsFolder() {
    return std::filesystem::path(VELMORA_TEST_DATA).parent_path().parent_path() / "Assets";
}

} // namespace Velmora::Tests
