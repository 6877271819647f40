/*
 * Builds a registered template under an inactive root and activates it only after the builder has
 * returned a component, destroying the root again on failure.
 */
#include "Engine/Core/Templates.h"

#include "Engine/Core/World.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {

Component* Templates::Instantiate(std::type_index type, SceneObject* parent, bool active) {
    auto it = Table().find(type);
    if (it == Table().end()) return nullptr;
    SceneObject* root = SceneObject::Create(it->second.name, parent);
    root->SetActive(false);
    Component* result = nullptr;
    World::Guard(("building template " + it->second.name).c_str(), [&] { result = it->second.build(*root); });
    // Null when the builder threw, which Guard logs, or itself returned null.
    if (!result) {
        SceneObject::Destroy(root);
        return nullptr;
    }
    if (active) root->SetActive(true);
    return result;
}

} // namespace Velmora::Engine
