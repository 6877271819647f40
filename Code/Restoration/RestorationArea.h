#pragma once
#include <memory>
#include <string>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/Restoration/Data/RestorationTaskCollection.h"
#include "Code/Restoration/Runtime/RestorationSceneTemplate.h"

namespace Velmora::Restoration {

// One area of the restoration: its scene on the hub, its tasks and the rewards paid once it is complete.
// Its identifier is the saved form of the current area and never changes.
class RestorationArea {
public:
    std::string m_Identifier;
    std::string m_AreaName = "Area Name";
    std::string m_AreaCollectionButtonIcon;          // art key
    std::string m_AreaCollectionInspectorBackground; // art key
    std::string m_AreaCollectionInspectorText;
    std::shared_ptr<Playback::RestorationSceneTemplate> m_RestorationScene;
    std::shared_ptr<Data::RestorationTaskCollection> m_RestorationTasks;
    std::shared_ptr<Velmora::Data::Rewards::RewardableItemCollection> m_Rewards;

    const std::string& Identifier() const { return m_Identifier; }
    const std::string& AreaName() const { return m_AreaName; }
    const std::string& AreaCollectionButtonIcon() const { return m_AreaCollectionButtonIcon; }
    const std::string& AreaCollectionInspectorBackground() const { return m_AreaCollectionInspectorBackground; }
    const std::string& AreaCollectionInspectorText() const { return m_AreaCollectionInspectorText; }
    const std::shared_ptr<Playback::RestorationSceneTemplate>& RestorationScene() const { return m_RestorationScene; }
    const std::shared_ptr<Data::RestorationTaskCollection>& RestorationTasks() const { return m_RestorationTasks; }
    const std::shared_ptr<Velmora::Data::Rewards::RewardableItemCollection>& Rewards() const { return m_Rewards; }
};

using RestorationAreaPtr = std::shared_ptr<RestorationArea>;

} // namespace Velmora::Restoration
