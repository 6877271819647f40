/*
 * Assembles a padlock and a key under one rig object and gives them a keyframed unlock animation.
 * UnlockData writes the clip in code, Part creates the two sprites, and Build joins them through a
 * SkeletonAnimation that a SkeletalTrackPlayback drives on its trigger. The pieces are tied
 * together by strings: part names match the clip's curve targets, and TRACK_NAME names both the
 * clip and the track to play.
 */
#include "Code/LevelEditor/Rendering/LevelEditorLockRig.h"

#include <memory>

#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Restoration/SkeletalTrackPlayback.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::LevelEditor::Rendering {

namespace {
constexpr const char* LAYER = "Default";
constexpr float KEY_FROM_X = -0.75f, KEY_IN_X = -0.32f;

std::shared_ptr<Engine::SkeletonData> UnlockData() {
    // The length equals the time of the key's last keyframe, so a keyframe moved later needs a
    // longer clip.
    auto clip = std::make_shared<Engine::AnimationClip>(LevelEditorLockRig::TRACK_NAME, 1.2f, false);
    using Engine::AnimationCurve;
    using Engine::Keyframe;
    // The key slides in, turns a quarter, and is drawn out again.
    clip->Curve("key", "position.x",
                AnimationCurve({Keyframe{0, KEY_FROM_X}, Keyframe{0.35f, KEY_IN_X}, Keyframe{0.9f, KEY_IN_X}, Keyframe{1.2f, KEY_FROM_X}}));
    // The turn starts at 0.35, when the slide in has ended, and is undone from 0.9 to 1.2 while
    // the key is drawn out.
    clip->Curve("key", "rotation.z", AnimationCurve({Keyframe{0, 0}, Keyframe{0.35f, 0}, Keyframe{0.6f, -90}, Keyframe{0.9f, -90}, Keyframe{1.2f, 0}}));
    // The padlock jumps as it opens and settles.
    clip->Curve("padlock", "position.y", AnimationCurve({Keyframe{0, 0}, Keyframe{0.6f, 0}, Keyframe{0.72f, 0.18f}, Keyframe{0.95f, 0}}));
    // The padlock waits until 0.6, when the key's quarter turn is complete. At the top of the
    // jump, 0.72, it is 0.9 wide and 1.12 high, a stretch that roughly keeps its area.
    clip->Curve("padlock", "scale.x", AnimationCurve({Keyframe{0, 1}, Keyframe{0.6f, 1}, Keyframe{0.72f, 0.9f}, Keyframe{0.95f, 1}}));
    clip->Curve("padlock", "scale.y", AnimationCurve({Keyframe{0, 1}, Keyframe{0.6f, 1}, Keyframe{0.72f, 1.12f}, Keyframe{0.95f, 1}}));
    auto data = std::make_shared<Engine::SkeletonData>();
    data->Add(clip);
    return data;
}

Engine::SceneObject* Part(const char* name, Engine::SceneObject* rig, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector3 at, int order) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, rig);
    part->GetTransform().SetLocalPosition(at);
    auto* renderer = part->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName(LAYER);
    renderer->SetSortingOrder(order);
    return part;
}
} // namespace

Restoration::SkeletalTrackPlayback* LevelEditorLockRig::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* rig = Engine::SceneObject::Create("Lock Rig", parent);
    rig->GetTransform().SetPosition({X, Y, 0});
    // The scale applies to the animated offsets too: the key's slide of 0.43 becomes 0.344 in the
    // parent's units.
    rig->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    const auto& sprites = Velmora::Rendering::CardSpriteLibrary::Get();
    Part("padlock", rig, sprites.Padlock(), {0, 0, 0}, 1);
    // Starts at the same x as the clip's first keyframe, so the key does not jump when playback
    // begins; order 2 draws it over the padlock.
    Part("key", rig, sprites.Key(), {KEY_FROM_X, 0, -0.01f}, 2);
    // The parts' poses above are the setup pose the clip starts from.
    auto* skeleton = rig->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(UnlockData());
    auto* playback = rig->AddComponent<Restoration::SkeletalTrackPlayback>();
    playback->SetTarget(skeleton);
    playback->SetTrackName(TRACK_NAME);
    playback->SetPlaybackTrigger(TRIGGER);
    return playback;
}

} // namespace Velmora::LevelEditor::Rendering
