/*
 * Exercises DataSourceHandler against a registry of three fake sources instead of the real one.
 * The fakes append what happens to them to a shared event list, loads with their frame number, so
 * order and timing can be compared as plain text. The fixture clears that list and installs the
 * fake factory before each test, then goes back to the default registry.
 */
#include <gtest/gtest.h>

#include "Code/Data/DataSource.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
std::vector<std::string> g_events;

// Completes its load without waiting, and counts its ticks for the tick test.
class First : public DataSource, public ILoadable, public ISaveable {
public:
    int ticks = 0;
    Coroutine Load(const Velmora::Config::ConfigSource*) override {
        g_events.push_back("load first @" + std::to_string(Time::FrameCount()));
        co_return;
    }
    void Save() override { g_events.push_back("save first"); }
    void OnTick() override { ++ticks; }
};
class Second : public DataSource, public IInitialisable, public ILoadable {
public:
    void Initialise() override { g_events.push_back("init second"); }
    Coroutine Load(const Velmora::Config::ConfigSource*) override {
        g_events.push_back("load second @" + std::to_string(Time::FrameCount()));
        // Suspends the load for a frame, so its two events carry different frame numbers.
        co_await NextFrame{};
        g_events.push_back("second loaded @" + std::to_string(Time::FrameCount()));
    }
};
class Plain : public DataSource {};
// Left out of FakeRegistry on purpose, so that looking it up fails.
class Unregistered : public DataSource {};

// The order matters: Plain stands between the two loadable sources, which is why their loads are
// two frames apart.
std::vector<std::unique_ptr<DataSource>> FakeRegistry() {
    std::vector<std::unique_ptr<DataSource>> v;
    v.push_back(std::make_unique<First>());
    v.push_back(std::make_unique<Plain>());
    v.push_back(std::make_unique<Second>());
    return v;
}
class Host : public Component {};

class DataSourceHandlerTest : public Tests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
        DataSourceHandler::SetRegistryFactory(&FakeRegistry);
        host = SceneObject::Create("app")->AddComponent<Host>();
    }
    void TearDown() override {
        DataSourceHandler::SetRegistryFactory(nullptr);
        EngineFixture::TearDown();
    }
    Host* host = nullptr;
};
} // namespace

TEST_F(DataSourceHandlerTest, LoadInitialisesAllThenLoadsInOrderWithAWaitAfterEach) {
    auto h = host->StartCoroutine(DataSourceHandler::Load(nullptr));
    // Starting the coroutine already runs the initialisation, before the first wait and before any
    // load.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init second"}));
    StepUntil([&] { return h.Done(); }, 50);
    // Each end-of-frame wait moves the load on by one frame; Plain is not loadable and still costs one.
    EXPECT_EQ(g_events[1], "load first @1");
    EXPECT_EQ(g_events[2], "load second @3");
    EXPECT_EQ(g_events[3], "second loaded @4");
    EXPECT_EQ(Time::FrameCount(), 4) << "four end-of-frame waits, one a frame; Second's next-frame wait ends in "
                                        "the frame of the last one";
}

TEST_F(DataSourceHandlerTest, TickRunsAtOnceThenEveryTenFrames) {
    auto& first = DataSource::OfType<First>();
    // The first tick happens inside StartCoroutine, at frame 0; the next ones fall on frames 10
    // and 20. Nine steps therefore change nothing and the tenth brings the second tick.
    host->StartCoroutine(DataSourceHandler::Tick());
    EXPECT_EQ(first.ticks, 1);
    Step(9);
    EXPECT_EQ(first.ticks, 1);
    Step(1);
    EXPECT_EQ(first.ticks, 2);
    Step(10);
    EXPECT_EQ(first.ticks, 3);
}

TEST_F(DataSourceHandlerTest, LookupBySubtypeAndTheErrorForMissingTypes) {
    EXPECT_EQ(DataSourceHandler::GetAll().size(), 3u);
    DataSourceHandler::Save<First>();
    DataSourceHandler::Save<Plain>(); // not saveable: nothing happens
    EXPECT_EQ(g_events, (std::vector<std::string>{"save first"}));
    // FAIL is reached only if the lookup returns. The expected message carries the bare type name,
    // without its namespace.
    try {
        DataSource::OfType<Unregistered>();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "failed to return DataSource of type<Unregistered> as no instance was found within the "
                               "data sources collection");
    }
}
