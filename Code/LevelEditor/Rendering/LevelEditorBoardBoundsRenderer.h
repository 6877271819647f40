#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"

namespace Velmora::LevelEditor::Rendering {

// Shows in the editor the box in which the game lays out a level's board, so that cards can be placed to
// fit it. On its first frame it sizes its sprite renderer to the box (a sized sprite gets the box's size at
// scale 1; a plain sprite is scaled to it) and moves to the box's centre.
class LevelEditorBoardBoundsRenderer : public Engine::Component {
public:
    static Engine::Bounds BoundsTarget();
    // A marker on the table: a faint grid over the box, edged by a light line, drawn below the cards.
    static LevelEditorBoardBoundsRenderer* Build(Engine::SceneObject* parent = nullptr);

protected:
    void OnStart() override;
};

} // namespace Velmora::LevelEditor::Rendering
