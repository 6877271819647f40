#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"

namespace Velmora {

// An ordered list of levels; a named asset.
class LevelDatabase {
public:
    using LevelList = std::vector<std::shared_ptr<const Data::LevelDataObject>>;

    LevelDatabase() = default;
    explicit LevelDatabase(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    const LevelList& GetLevels() const { return Levels; }
    int Count() const { return static_cast<int>(Levels.size()); }

    // Levels[index] when in range; otherwise logs the error "index: {index} out of range. Clamping index
    // to (0, {count - 1})" and returns the clamped level. An empty database logs the same and gives null.
    std::shared_ptr<const Data::LevelDataObject> FetchLevelByIndex(int index) const;
    void AddLevel(std::shared_ptr<const Data::LevelDataObject> level);

    LevelList::const_iterator begin() const { return Levels.begin(); }
    LevelList::const_iterator end() const { return Levels.end(); }

private:
    std::string m_Name;
    LevelList Levels;
};

} // namespace Velmora
