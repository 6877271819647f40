#pragma once
#include <memory>

namespace Velmora::Data {
class LevelDataObject;
}
namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::LevelEditor {

// The quick-play transition handler as the editor sees it: the one object that carries the edited level
// from the editor scene to the game scene and back. It is a component on its own scene object; the editor
// finds it with a scene search, moves its object between the scenes and destroys it once the level is back.
class IQuickPlayTransitionHandler {
public:
    virtual ~IQuickPlayTransitionHandler() = default;
    // The level under test.
    virtual std::shared_ptr<Data::LevelDataObject> TestLevel() const = 0;
    virtual Engine::SceneObject& HandlerObject() = 0;
    // Destroys the handler's scene object.
    virtual void Remove() = 0;
};

// Makes quick-play handlers; the game's level flow registers the one it has. Without one the editor's
// Play logs that quick play is not available and stays in the editor.
class IQuickPlayTransitionFactory {
public:
    virtual ~IQuickPlayTransitionFactory() = default;
    // A handler for the level, played as main level `levelNumber`; null when none can be made.
    virtual IQuickPlayTransitionHandler* Create(std::shared_ptr<Data::LevelDataObject> level, int levelNumber) = 0;

    static IQuickPlayTransitionFactory* Current() { return s_Current; }
    static void SetCurrent(IQuickPlayTransitionFactory* factory) { s_Current = factory; }

private:
    static inline IQuickPlayTransitionFactory* s_Current = nullptr;
};

} // namespace Velmora::LevelEditor
