#pragma once

namespace Velmora::Engine {
class SceneObject;
}
namespace Velmora::Restoration {
class SkeletalTrackPlayback;
}

namespace Velmora::LevelEditor::Rendering {

// The lock and key of the lock card as a small rig beside the board: releasing Space replays its "unlock"
// animation (the key slides in and turns, the padlock jumps), so a designer placing lock cards sees the
// motion the game plays when a key opens one.
class LevelEditorLockRig {
public:
    static constexpr const char* TRACK_NAME = "unlock";
    static constexpr const char* TRIGGER = "Space";
    // Where the rig stands: left of the board's bounds, above the rack.
    static constexpr float X = -3.9f, Y = 3.35f;

    static Restoration::SkeletalTrackPlayback* Build(Engine::SceneObject* parent);
};

} // namespace Velmora::LevelEditor::Rendering
