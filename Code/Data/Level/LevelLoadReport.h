#pragma once
#include <string>
#include <vector>

namespace Velmora::Data {

// What a database load found wrong, besides the log lines: the names of skipped levels and every
// warning (empty board records, replaced thresholds).
struct LevelLoadReport {
    std::vector<std::string> SkippedLevels;
    std::vector<std::string> Warnings;
    bool Clean() const { return SkippedLevels.empty() && Warnings.empty(); }
};

} // namespace Velmora::Data
