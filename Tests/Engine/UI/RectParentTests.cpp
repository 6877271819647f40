// A rect transform keeps its parent's rect transform between tree changes: whatever changes the tree is seen
// at once, without a layout pass in between.
#include <gtest/gtest.h>

#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace {

class RectParent : public Velmora::Tests::EngineFixture {
protected:
    static RectTransform* Panel(const char* name, Vector2 size) {
        auto* rt = RectTransform::Create(name);
        rt->SetSizeDelta(size);
        return rt;
    }
    // Stretched over its parent, 10 units in on each side.
    static RectTransform* Inset(SceneObject& parent) {
        auto* rt = RectTransform::Create("inset", &parent);
        rt->Stretch({10, 10}, {-10, -10});
        return rt;
    }
};

TEST_F(RectParent, AStretchedRectFollowsItsParentThroughReParentingAndTheParentsRectComingAndGoing) {
    RectTransform* small = Panel("small", {100, 60});
    RectTransform* large = Panel("large", {400, 300});
    RectTransform* inset = Inset(small->Owner());
    EXPECT_EQ(inset->GetRect().Size(), (Vector2{80, 40}));
    EXPECT_EQ(inset->ParentRect(), small);

    inset->Owner().SetParent(&large->Owner(), false);
    EXPECT_EQ(inset->ParentRect(), large);
    EXPECT_EQ(inset->GetRect().Size(), (Vector2{380, 280})) << "re-parented";

    // A plain object in between: no parent rect (size from nothing) until it gets one.
    SceneObject* plain = SceneObject::Create("plain", &large->Owner());
    inset->Owner().SetParent(plain, false);
    EXPECT_EQ(inset->ParentRect(), nullptr);
    EXPECT_EQ(inset->GetRect().Size(), (Vector2{-20, -20}));
    auto* added = plain->AddComponent<RectTransform>();
    added->SetSizeDelta({50, 50});
    EXPECT_EQ(inset->ParentRect(), added);
    EXPECT_EQ(inset->GetRect().Size(), (Vector2{30, 30})) << "the parent's new rect transform";
    SceneObject::Destroy(added);
    EXPECT_EQ(inset->ParentRect(), nullptr) << "a destroyed rect transform is gone at once";
    Step();
    EXPECT_EQ(inset->ParentRect(), nullptr);
}

} // namespace
