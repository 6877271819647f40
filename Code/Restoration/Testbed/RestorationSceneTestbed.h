#pragma once
#include <memory>

#include "Code/Restoration/Data/RestorationTaskCollection.h"
#include "Engine/Core/Component.h"

namespace Velmora::Restoration {

// A development component for looking at one task's playback alone. Placed on an object whose children
// hold an area's scene, it shows the scene just before the task is bought (every task's state before
// playback, then the chain the task depends on shown complete) and plays the task. The game never creates
// it; the development scene RestorationTestbedScene does.
class RestorationSceneTestbed : public Engine::Component {
public:
    std::shared_ptr<const Data::RestorationTaskCollection> m_TaskCollection;
    Data::RestorationTaskPtr m_TaskTarget;

protected:
    void OnStart() override;

private:
    Engine::Coroutine Run();
};

} // namespace Velmora::Restoration
