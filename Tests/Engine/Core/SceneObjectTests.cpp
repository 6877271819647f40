#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Templates.h"
#include "Engine/Core/World.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;
using Velmora::Tests::EngineFixture;

namespace {
std::vector<std::string> g_calls;

class Spy : public Component {
public:
    std::string tag = "spy";
    bool throwOnUpdate = false;

protected:
    void OnCreate() override { g_calls.push_back(tag + ".create"); }
    void OnEnable() override { g_calls.push_back(tag + ".enable"); }
    void OnStart() override { g_calls.push_back(tag + ".start"); }
    void OnUpdate() override {
        g_calls.push_back(tag + ".update");
        if (throwOnUpdate) throw std::runtime_error("spy failed on purpose");
    }
    void OnLateUpdate() override { g_calls.push_back(tag + ".late"); }
    void OnDisable() override { g_calls.push_back(tag + ".disable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".destroy"); }
};

struct IMarker {
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};
class Marked : public Spy, public IMarker {
public:
    int Mark() const override { return 7; }
};

class SceneObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};
} // namespace

TEST_F(SceneObjectTest, HooksRunInTheFrameOrderAndDestroyAtTheEndOfTheFrame) {
    auto* o = SceneObject::Create("a");
    auto* s = o->AddComponent<Spy>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spy.create", "spy.enable"}));
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spy.create", "spy.enable", "spy.start", "spy.update", "spy.late"}));
    g_calls.clear();
    Handle<Spy> h(s);
    SceneObject::Destroy(o);
    EXPECT_FALSE(h) << "a handle reads empty from the moment Destroy is called";
    EXPECT_TRUE(g_calls.empty()) << "destroy hooks wait for the end of the frame";
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spy.disable", "spy.destroy"}));
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(SceneObjectTest, InactiveObjectsRunNoHookUntilActivated) {
    auto* o = SceneObject::Create("a");
    o->SetActive(false);
    o->AddComponent<Spy>();
    Step();
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spy.create", "spy.enable"}));
    o->SetActive(false);
    EXPECT_EQ(g_calls.back(), "spy.disable");
}

TEST_F(SceneObjectTest, ExceptionInAHookIsLoggedAndOthersKeepRunning) {
    auto* a = SceneObject::Create("a")->AddComponent<Spy>();
    a->throwOnUpdate = true;
    auto* b = SceneObject::Create("b")->AddComponent<Spy>();
    b->tag = "b";
    Step(2);
    EXPECT_TRUE(Log::Contains("spy failed on purpose", LogLevel::Error));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b.update"), 2);
}

TEST_F(SceneObjectTest, FindsByExactBaseAndInterfaceTypeInHierarchyOrder) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child", root);
    auto* inactive = SceneObject::Create("inactive", root);
    inactive->SetActive(false);
    auto* hidden = inactive->AddComponent<Marked>();
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(true), hidden);
    auto* m = child->AddComponent<Marked>();
    EXPECT_EQ(root->GetComponentInChildren<Spy>(), m) << "base type matches subclasses";
    EXPECT_EQ(child->GetComponentInParent<IMarker>(), m) << "own object first";
    EXPECT_EQ(SceneManager::FindComponent<IMarker>()->Mark(), 7);
    EXPECT_EQ(SceneManager::FindComponents<IMarker>(true).size(), 2u);
    SceneObject::Destroy(child);
    EXPECT_EQ(SceneManager::FindComponent<IMarker>(), nullptr) << "destroyed ones are skipped at once";
}

TEST_F(SceneObjectTest, ReparentKeepsWorldPoseOrLocalValues) {
    auto* a = SceneObject::Create("a");
    a->GetTransform().SetPosition({2, 0, 0});
    a->GetTransform().SetLocalEulerZ(90);
    a->GetTransform().SetLocalScale({2, 2, 1});
    auto* b = SceneObject::Create("b");
    b->GetTransform().SetPosition({2, 2, 0});
    b->SetParent(a, true);
    EXPECT_NEAR(b->GetTransform().Position().x, 2, 1e-5);
    EXPECT_NEAR(b->GetTransform().Position().y, 2, 1e-5);
    EXPECT_NEAR(b->GetTransform().LocalPosition().x, 1, 1e-5);
    EXPECT_NEAR(b->GetTransform().LocalScale().x, 0.5f, 1e-5);
    auto* c = SceneObject::Create("c");
    c->GetTransform().SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    EXPECT_NEAR(c->GetTransform().Position().y, 2, 1e-5) << "local (1,0) rotated 90 and scaled by 2";
    EXPECT_EQ(a->Children().size(), 2u);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->Child(0), c);
}

TEST_F(SceneObjectTest, InverseTransformToleratesZeroScale) {
    auto* a = SceneObject::Create("a");
    a->GetTransform().SetLocalScale({1, 1, 0});
    Vector3 local = a->GetTransform().InverseTransformPoint({1, 2, 3});
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.z, 0);
}

TEST_F(SceneObjectTest, TemplatesBuildDormantThenActivate) {
    Templates::Register<Spy>([](SceneObject& root) {
        SceneObject::Create("part", &root);
        return root.AddComponent<Spy>();
    });
    auto* inactive = Templates::Instantiate<Spy>(nullptr, false);
    ASSERT_NE(inactive, nullptr);
    EXPECT_TRUE(g_calls.empty()) << "an inactive instance runs no hook";
    auto* live = Templates::Instantiate<Spy>(nullptr, {1, 2, 0}, Quaternion::Identity());
    EXPECT_EQ(live->Owner().Name(), "Spy");
    EXPECT_EQ(live->Owner().Children().size(), 1u);
    EXPECT_EQ(live->GetTransform().Position().y, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spy.create", "spy.enable"}));
    EXPECT_EQ(Templates::Instantiate<Marked>(), nullptr) << "exact type only";
    Templates::Clear();
}

TEST_F(SceneObjectTest, SingleLoadKeepsPersistentObjectsAndAdditiveLoadAdds) {
    SceneManager::Register("one", [](Scene&) { SceneObject::Create("in-one")->AddComponent<Spy>(); });
    SceneManager::Register("two", [](Scene&) { SceneObject::Create("in-two"); });
    Scene* one = SceneManager::Load("one");
    auto* keeper = SceneObject::Create("keeper");
    Handle<SceneObject> keep(keeper);
    SceneManager::DontDestroyOnLoad(keeper);
    Handle<Spy> spy(SceneManager::FindComponent<Spy>());
    SceneManager::Load("two");
    EXPECT_FALSE(spy);
    EXPECT_TRUE(keep);
    Scene* extra = SceneManager::Load("one", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::Active()->Name(), "two");
    auto* mover = SceneObject::Create("mover");
    Handle<SceneObject> moved(mover);
    SceneManager::MoveObjectToScene(mover, extra);
    EXPECT_EQ(mover->GetScene(), extra);
    SceneManager::Unload(extra);
    Step();
    EXPECT_FALSE(moved) << "unloading destroys the scene's objects";
    EXPECT_TRUE(keep);
    (void)one;
    EXPECT_EQ(SceneManager::Load("missing"), nullptr);
}
