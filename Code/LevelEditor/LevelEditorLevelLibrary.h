#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"

namespace Velmora::LevelEditor {

// The levels the designer works on, kept for the whole process: the editor's own copy of the packaged main
// levels (read on first use, then edited in place by saves) and every level saved as new. The editor scene
// is unloaded for each quick play and a fresh editor application comes back, so these records cannot live
// with the application: each new editor finds the same records, as saved, here.
class LevelEditorLevelLibrary {
public:
    using Level = Data::LevelDataObject;
    using LevelList = std::vector<std::shared_ptr<Level>>;

    // The packaged main levels; empty (logged) when the database cannot be read, and read again next time.
    static const LevelList& PackagedLevels();
    static const LevelList& SavedAsNew() { return s_SavedAsNew; }
    static void AddSavedAsNew(std::shared_ptr<Level> level);
    // The packaged levels, then those saved as new: what the load popup offers and an export writes.
    static LevelList LoadableLevels();
    // The place of `level` among the packaged levels, or -1.
    static int PackagedIndexOf(const Level* level);
    // Whether a level of that name is among the loadable levels.
    static bool NameTaken(const std::string& name);
    // Back to an unread library (a test's fresh process).
    static void Forget();

private:
    static inline LevelList s_PackagedLevels;
    static inline LevelList s_SavedAsNew;
};

} // namespace Velmora::LevelEditor
