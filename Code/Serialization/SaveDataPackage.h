#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Serialization {

// The restoration progress record as the save file holds it (the record class
// "Velmora.Restoration.RestorationProgression+SaveDataPackage"), members in this order.
struct SaveDataPackage {
    int32_t ChapterIndex = 0;                     // index of the current area when saved, -1 outside the list
    std::optional<std::string> ChapterIdentifier; // the current area's identifier; empty when it was null
    std::vector<std::string> TasksCompleted;      // identifiers of the completed tasks, in completion order

    bool operator==(const SaveDataPackage&) const = default;
};

} // namespace Velmora::Serialization
