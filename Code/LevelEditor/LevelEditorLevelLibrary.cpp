/*
 * Keeps two process-wide lists of levels, one read from the packaged database and one of levels
 * saved as new, and joins them for loading and for name checks. PackagedLevels reads the database
 * whenever its list is empty, while PackagedIndexOf searches only what has been read already.
 */
#include "Code/LevelEditor/LevelEditorLevelLibrary.h"

#include <algorithm>
#include <exception>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

const LevelEditorLevelLibrary::LevelList& LevelEditorLevelLibrary::PackagedLevels() {
    if (!s_PackagedLevels.empty()) return s_PackagedLevels;
    try {
        auto database = Data::LevelDatabaseSerializer::LoadAsset(Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
        // The editor's own freshly read copy: nothing else holds these records, so editing them is safe.
        for (const auto& level : database->GetLevels()) s_PackagedLevels.push_back(std::const_pointer_cast<Level>(level));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[LevelEditor] no packaged levels to load: ") + e.what());
        // A failure partway through the loop would leave some levels in the list. Emptying it
        // keeps the load all or nothing and makes the next call read again.
        s_PackagedLevels.clear();
    }
    return s_PackagedLevels;
}

void LevelEditorLevelLibrary::AddSavedAsNew(std::shared_ptr<Level> level) {
    if (level) s_SavedAsNew.push_back(std::move(level));
}

LevelEditorLevelLibrary::LevelList LevelEditorLevelLibrary::LoadableLevels() {
    // Copies the list, so the append below leaves s_PackagedLevels as it is; the records
    // themselves stay shared.
    LevelList levels = PackagedLevels();
    levels.insert(levels.end(), s_SavedAsNew.begin(), s_SavedAsNew.end());
    return levels;
}

int LevelEditorLevelLibrary::PackagedIndexOf(const Level* level) {
    if (!level) return -1;
    // Compares addresses, not names, so a clone of a packaged level gives -1.
    const auto it = std::find_if(s_PackagedLevels.begin(), s_PackagedLevels.end(), [level](const auto& l) { return l.get() == level; });
    return it == s_PackagedLevels.end() ? -1 : static_cast<int>(it - s_PackagedLevels.begin());
}

bool LevelEditorLevelLibrary::NameTaken(const std::string& name) {
    const LevelList levels = LoadableLevels();
    return std::any_of(levels.begin(), levels.end(), [&name](const auto& l) { return l && l->Name() == name; });
}

void LevelEditorLevelLibrary::Forget() {
    s_PackagedLevels.clear();
    s_SavedAsNew.clear();
}

} // namespace Velmora::LevelEditor
