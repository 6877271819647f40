#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Code/Restoration/RestorationAreaCollection.h"

namespace Velmora::Restoration {

// The main area collection, read once from the packaged assets before its first use.
//
// The file is JSON: {"type": "RestorationAreaCollection", "m_Areas": [area, ...]}; an area holds its fields by
// their names, its scene as {"m_Name", "m_Backdrop", "m_Objects": [{"m_Name", "m_Guid", "m_Art", "m_Parent", "m_Position":
// [x, y], "m_Size": [w, h], "m_Rotation", "m_Active", "m_Animations": [...]}]}, its tasks as {"m_Branches":
// [{"m_Task": task, "m_Branches": [...]}]} and its rewards as a reward collection. A task's graph is
// {"m_RootNode": index, "m_Nodes": [{"m_Action": {"type": <action class>, ...}, "m_Output": [index, ...]}]}.
// Action kinds come from a fixed table. A structural fault is a ConfigException naming the file and the
// place; content faults that leave the game playable (an empty or repeated identifier, a target no scene
// object carries, an unknown picture) are logged as errors and listed by Validate.
class RestorationAreaProvider {
public:
    static constexpr const char* MAIN_COLLECTION_PATH = "RestorationArea Collections/RestorationArea Collection (main)";
    // The largest cost a task may ask (the packaged ones ask a few tokens); a larger one is refused.
    static constexpr int MAX_TASK_COST = 1000000;

    static const RestorationAreaCollection& RestorationCollectionMain();
    static const RestorationAreaCollection& MainRestorationCollection() { return RestorationCollectionMain(); }
    static bool MainAreaCollectionCompleted();

    // Reads a collection from its text (ConfigException on structural faults).
    static std::shared_ptr<RestorationAreaCollection> Read(std::string_view text, std::string_view file);
    // The content faults of a collection, one line each; empty when it is sound.
    static std::vector<std::string> Validate(const RestorationAreaCollection& collection);

    // Replaces the main collection (tests); null drops it so the next use reads the packaged one.
    static void SetMainForTests(std::shared_ptr<RestorationAreaCollection> collection);
};

} // namespace Velmora::Restoration
