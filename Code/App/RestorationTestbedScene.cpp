/*
 * Builds a scene that shows one restoration area without the rest of the game, as the request
 * string asks. A request with a slash gives a still of an area with its first tasks applied; one
 * without gives a testbed component set to a single task. A request that matches nothing is logged
 * as an error.
 */
#include "Code/App/RestorationTestbedScene.h"

#include <charconv>

#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Testbed/RestorationSceneTestbed.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora {

namespace {

void BuildTestbed(const std::string& request) {
    auto* root = Engine::UI::RectTransform::Create("RestorationTestbed");
    auto* canvas = root->Owner().AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName("UI_1");
    const auto& areas = Restoration::RestorationAreaProvider::MainRestorationCollection();
    const auto slash = request.find('/');
    if (slash != std::string::npos) {
        Restoration::RestorationAreaPtr area;
        // Stays 0 when the text after the slash is not a number, which shows the area with no task
        // applied.
        int count = 0;
        const std::string countText = request.substr(slash + 1);
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
        if (!areas.TryFetchByIdentifier(request.substr(0, slash), area) || !area->m_RestorationScene) {
            Engine::Log::Error("[RestorationTestbed] no area " + request.substr(0, slash));
            return;
        }
        // The scene is instantiated and prepared with the area's tasks before any task's action
        // graph is applied to it.
        auto* scene = area->m_RestorationScene->Instantiate(&root->Owner());
        scene->Prepare(*area->m_RestorationTasks);
        const auto tasks = area->m_RestorationTasks->FetchAll();
        // Applies tasks in collection order: "area.garden/4" runs indexes 0 to 3. A count above
        // the collection's size stops at its end, and a negative one applies none.
        for (int i = 0; i < count && i < static_cast<int>(tasks.size()); ++i) tasks[static_cast<size_t>(i)]->ActionGraph()->Apply(*scene);
        Engine::Log::Info("[RestorationTestbed] " + area->m_AreaName + " with " + std::to_string(count) + " tasks complete");
        return;
    }
    for (const auto& area : areas) {
        Restoration::Data::RestorationTaskPtr task;
        // Areas that lack the task or have no scene are skipped, and the first match ends the
        // search.
        if (!area->m_RestorationTasks->TryFetchByIdentifier(request, task) || !area->m_RestorationScene) continue;
        area->m_RestorationScene->Instantiate(&root->Owner());
        auto* testbed = root->Owner().AddComponent<Restoration::RestorationSceneTestbed>();
        testbed->m_TaskCollection = area->m_RestorationTasks;
        testbed->m_TaskTarget = task;
        Engine::Log::Info("[RestorationTestbed] playing " + task->m_Title + " of " + area->m_AreaName);
        return;
    }
    Engine::Log::Error("[RestorationTestbed] no task " + request);
}

} // namespace

void RegisterRestorationTestbedScene(const std::string& request) {
    // The request is captured by copy because the builder runs after this call has returned.
    Engine::SceneManager::Register(RESTORATION_TESTBED_SCENE, [request](Engine::Scene&) { BuildTestbed(request); });
}

} // namespace Velmora
