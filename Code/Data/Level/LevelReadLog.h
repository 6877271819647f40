#pragma once
#include <string>

#include "Code/Data/Level/LevelLoadReport.h"

namespace Velmora::Data {

// Where the readers of one level database say what they dropped: a warning for a part replaced or left
// out, an error for a whole level skipped; each also goes to the load report when there is one.
class LevelReadLog {
public:
    LevelReadLog(std::string database, LevelLoadReport* report) : m_Database(std::move(database)), m_Report(report) {}

    void Warn(const std::string& text);
    void Skip(const std::string& level, const std::string& why);
    const std::string& Database() const { return m_Database; }

private:
    std::string m_Database;
    LevelLoadReport* m_Report;
};

} // namespace Velmora::Data
