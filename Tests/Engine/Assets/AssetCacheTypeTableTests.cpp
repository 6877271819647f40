/*
 * Checks two ways of obtaining objects by string: a cache that runs a loader once per path and
 * shares the result, and a table that creates registered types by name. The cache tests count
 * loader runs and provoke failure, recursion and exceptions inside the loader. The table tests ask
 * for types directly and through JSON files listed under the asset root, so that last path joins
 * AssetRoot and TypeTable. Captured log lines and the asset root are static state, which the tests
 * clear or reset around their checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Assets/AssetCache.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Assets/TypeTable.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Engine;

namespace {
struct Feature {
    virtual ~Feature() = default;
    virtual std::string Name() const = 0;
};
struct Alpha : Feature {
    std::string Name() const override { return "Alpha"; }
};
struct Beta : Feature {
    std::string Name() const override { return "Beta"; }
};

struct Config {
    std::string path;
    std::shared_ptr<Config> reference;
};
} // namespace

TEST(AssetCacheTest, OneSharedInstancePerPathAndFailuresAreNotKept) {
    int loads = 0;
    bool available = false;
    // The loader reports a failure by returning null, and "late" does so until the flag is set.
    AssetCache<Config> cache([&](const std::string& path) -> std::shared_ptr<Config> {
        ++loads;
        if (path == "late" && !available) return nullptr;
        return std::make_shared<Config>(Config{path, nullptr});
    });
    auto a1 = cache.Get("a");
    auto a2 = cache.Get("a");
    EXPECT_EQ(a1, a2);
    EXPECT_NE(cache.Get("b"), a1);
    EXPECT_EQ(loads, 2);

    // If the null were stored, the later request would find it and never run the loader again. The
    // final size of 3 counts "a", "b" and the "late" that loaded on the second try.
    EXPECT_EQ(cache.Get("late"), nullptr);
    EXPECT_FALSE(cache.IsLoaded("late"));
    available = true;
    EXPECT_NE(cache.Get("late"), nullptr);
    EXPECT_EQ(cache.Size(), 3u);
}

TEST(AssetCacheTest, ReferencesLoadThroughTheCacheAndCyclesAreRefused) {
    Log::ClearCaptured();
    // The loader has to call the cache that is being constructed with it, so it goes through a
    // pointer. That pointer must be set before the first Get.
    AssetCache<Config>* self = nullptr;
    AssetCache<Config> cache([&](const std::string& path) {
        auto config = std::make_shared<Config>(Config{path, nullptr});
        if (path == "parent") config->reference = self->Get("child");
        if (path == "loop") config->reference = self->Get("loop");
        return config;
    });
    self = &cache;
    auto parent = cache.Get("parent");
    EXPECT_EQ(parent->reference, cache.Get("child"));
    // Loading "loop" asks for "loop" while it is still being loaded. The inner request gets null
    // and an error is logged, while the outer load finishes normally; without this check the
    // recursion would not end.
    auto loop = cache.Get("loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->reference, nullptr);
    EXPECT_TRUE(Log::Contains("[Assets] the asset 'loop' refers back to itself", LogLevel::Error));
}

TEST(AssetCacheTest, ALoaderThatThrowsCanBeRetried) {
    bool fail = true;
    AssetCache<Config> cache([&](const std::string& path) {
        if (fail) throw std::runtime_error("missing asset " + path);
        return std::make_shared<Config>(Config{path, nullptr});
    });
    EXPECT_THROW(cache.Get("x"), std::runtime_error);
    fail = false;
    EXPECT_NE(cache.Get("x"), nullptr) << "a throw must not leave the path marked as loading";
}

TEST(TypeTableTest, CreatesOnlyRegisteredTypes) {
    Log::ClearCaptured();
    TypeTable<Feature> table;
    table.Register<Alpha>("Alpha").Register<Beta>("Beta");
    EXPECT_EQ(table.Create("Alpha")->Name(), "Alpha");
    EXPECT_EQ(table.Create("Beta")->Name(), "Beta");
    EXPECT_TRUE(table.Knows("Beta"));
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"Alpha", "Beta"}));
    // An unknown name gives null and a log line, whereas registering a name twice below throws.
    EXPECT_EQ(table.Create("Gamma"), nullptr);
    EXPECT_EQ(table.Create("alpha"), nullptr) << "names are exact";
    EXPECT_TRUE(Log::Contains("[TypeTable] unknown type 'Gamma'", LogLevel::Error));
    EXPECT_THROW(table.Register<Alpha>("Alpha"), std::logic_error);
}

TEST(TypeTableTest, CreatesTaggedEntriesOfPackagedConfiguration) {
    TypeTable<Feature> table;
    table.Register<Alpha>("Alpha").Register<Beta>("Beta");
    ASSERT_TRUE(AssetRoot::SetRoot(std::string(VELMORA_TEST_DATA) + "/Assets/Root"));
    std::vector<std::string> created;
    int refused = 0;
    // The listing is sorted, so the order of the created names is predictable: three files give
    // Alpha, Beta and one refusal.
    for (const auto& path : AssetRoot::ListFolder("Configuration", "json")) {
        auto json = AssetRoot::LoadJson(path);
        ASSERT_TRUE(json) << path;
        if (auto feature = table.CreateTagged(*json)) created.push_back(feature->Name());
        else ++refused;
    }
    EXPECT_EQ(created, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(refused, 1); // "Gamma" is not in the table
    // Drops the message about "Gamma", so the count of 3 below covers just the next three inputs:
    // an object without "type", a "type" that is a number, and a document that is an array.
    Log::ClearCaptured();
    EXPECT_EQ(table.CreateTagged(nlohmann::json::parse(R"({"kind": "Alpha"})")), nullptr);
    EXPECT_EQ(table.CreateTagged(nlohmann::json::parse(R"({"type": 3})")), nullptr);
    EXPECT_EQ(table.CreateTagged(nlohmann::json::parse(R"(["Alpha"])")), nullptr);
    EXPECT_EQ(Log::Count("[TypeTable]"), 3);
    AssetRoot::Reset();
}
