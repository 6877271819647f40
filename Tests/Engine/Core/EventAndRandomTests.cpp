/*
 * Tests engine pieces that need no scene: events, seeded random numbers, readable type names,
 * command line and script parsing, and the log's report of a failed file. The parsers return a
 * result that tests false on failure and put the reason in the caller's string, so both are
 * checked. Random and the log keep global state, which their tests seed or clear before relying on
 * it.
 */
#include <gtest/gtest.h>

#include <limits>

#include <set>
#include <vector>

#include "Engine/Backend/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"

using namespace Velmora::Engine;

namespace Velmora::Game {
// Sample types for the type name test: a template and a nested struct, to show that the pretty
// name drops namespaces and the enclosing type while the full name keeps them, joined by dots.
template <class T>
struct Box {};
struct Outer {
    struct Inner {};
};
} // namespace Velmora::Game

TEST(Event, HandlerRemovingItselfWhileRaisedAndIdempotentRemove) {
    Event<int> ev;
    std::vector<int> seen;
    // Declared ahead of the handler, which captures it by reference: the id is known only once Add
    // returns, and is read when the event is raised.
    Event<int>::Id self = 0;
    self = ev.Add([&](int v) {
        seen.push_back(v);
        ev.Remove(self);
    });
    ev.Add([&](int v) { seen.push_back(v * 10); });
    ev.Raise(1);
    ev.Raise(2);
    // The first raise gives 1 and 10, as the removal does not disturb the handler after it; the
    // second gives only 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
    ev.Remove(self);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Event, RemovedLaterHandlerIsSkippedInTheSameRaiseAndAssignReplaces) {
    Event<> ev;
    int a = 0, b = 0;
    Event<>::Id second = 0;
    // Added first, so it runs first and removes a handler the same raise has not reached yet.
    ev.Add([&] {
        ++a;
        ev.Remove(second);
    });
    second = ev.Add([&] { ++b; });
    ev.Raise();
    EXPECT_EQ(b, 0);
    ev.Assign([&] { a += 100; });
    ev.Raise();
    // 1 from the first raise plus 100 from the assigned handler; had the old one stayed, it would
    // be 102.
    EXPECT_EQ(a, 101);
    {
        auto c = Connect(ev, [&] { ++b; });
        ev.Raise();
    }
    ev.Raise();
    EXPECT_EQ(b, 1) << "a scoped connection disconnects when it goes";
}

TEST(Random, SeededSequenceRepeatsAndRangesHoldTheirEnds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 10));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
        float f = Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        int r = Random::Range(5, 2); // reversed bounds: (2, 5]
        ASSERT_GT(r, 2);
        ASSERT_LE(r, 5);
        ASSERT_LE(Random::InsideUnitCircle().Length(), 1.0f);
    }
    // The upper end is excluded, so 2000 draws are expected to show just 3, 4 and 5.
    EXPECT_EQ(seen.size(), 3u);
    // Equal bounds give the bound itself, although a range without its upper end would be empty.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The widest bounds: no arithmetic on them overflows, in either order.
    const int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    for (int i = 0; i < 200; ++i) {
        const int wide = Random::Range(MAX, -5); // (-5, MAX]
        ASSERT_GT(wide, -5);
        // The span from MIN to MAX is 2^32 - 1, too large for an int, so a plain signed
        // subtraction would overflow.
        const int widest = Random::Range(MAX, MIN); // (MIN, MAX]
        ASSERT_GT(widest, MIN);
        const int up = Random::Range(MIN, MAX);
        ASSERT_LT(up, MAX);
        // Reversed, this is (MAX - 1, MAX], which holds a single value.
        EXPECT_EQ(Random::Range(MAX, MAX - 1), MAX);
    }
}

TEST(TypeName, PrettyAndFullNames) {
    // Built-in types take their .NET names: Int32 for int, Single for float.
    EXPECT_EQ(PrettyTypeName<Velmora::Game::Box<int>>(), "Box<Int32>");
    EXPECT_EQ(PrettyTypeName<Velmora::Game::Box<Velmora::Game::Box<std::string>>>(), "Box<Box<String>>");
    EXPECT_EQ(PrettyTypeName<float>(), "Single");
    EXPECT_EQ(PrettyTypeName<Velmora::Game::Outer::Inner>(), "Inner");
    EXPECT_EQ(FullTypeName<Velmora::Game::Outer::Inner>(), "Velmora.Game.Outer.Inner");
}

TEST(CommandLine, OptionsAndErrors) {
    const char* good[] = {"velmora", "--headless", "--frames", "120", "--screenshot", "a.png", "--seed", "7",
                          "--build", "development", "--offline"};
    std::string err;
    // 11 counts the entries of good, program name included, and must change with the list.
    auto o = Application::ParseCommandLine(11, good, err);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->build, "development");
    EXPECT_TRUE(o->offline);
    struct Bad {
        std::vector<const char*> args;
        // Only part of the message, so the rest of its wording may change without breaking the
        // test.
        const char* fragment;
    };
    for (const Bad& b : {Bad{{"velmora", "--what"}, "unknown option '--what'"}, Bad{{"velmora", "--frames"}, "needs a value"},
                         Bad{{"velmora", "--frames", "x"}, "whole number"}, Bad{{"velmora", "--build", "debug"}, "production"}}) {
        EXPECT_FALSE(Application::ParseCommandLine(static_cast<int>(b.args.size()), b.args.data(), err));
        EXPECT_NE(err.find(b.fragment), std::string::npos) << err;
    }
}

TEST(Script, TapsBecomeDownAndUpAndBadLinesAreNamed) {
    std::string err;
    auto s = Application::ParseScript("# warm up\n10 tap 540 960\n20 key Escape\n30 screenshot a.png\n", err);
    ASSERT_TRUE(s);
    // The comment line gives nothing, tap and key give a press and a release each, and screenshot
    // gives one event.
    ASSERT_EQ(s->size(), 5u);
    EXPECT_EQ((*s)[1].verb, "up");
    EXPECT_EQ((*s)[1].frame, 11);
    EXPECT_FALSE(Application::ParseScript("5 jump\n", err));
    EXPECT_NE(err.find("line 1"), std::string::npos);
    // A key the program never names would be pressed in vain: refused with its line.
    for (const char* name : {"NoSuchKey", "escape", "Ctrl"}) {
        // Cleared so that a message left by the previous name cannot satisfy the check.
        err.clear();
        // The bad name stands on the second line to prove that lines are counted; "escape" also
        // shows that case matters.
        EXPECT_FALSE(Application::ParseScript(std::string("1 key Z\n2 hold ") + name + "\n", err)) << name;
        EXPECT_NE(err.find("line 2: unknown key '" + std::string(name) + "'"), std::string::npos) << err;
    }
    EXPECT_TRUE(Application::ParseScript("1 key Escape\n2 hold Shift\n3 keyup Shift\n4 key F5\n5 key 7\n6 key Z\n", err)) << err;
}

// The frame loop plays events in list order and stops at the first one still ahead: a tap's release, added
// for the next frame, must not sit before a line written for the tap's own frame.
TEST(Script, EventsAreInFrameOrderWithSameFrameLinesInLineOrder) {
    std::string err;
    // Both releases fall in frame 11: they must follow the key line of frame 10, yet come before
    // the move written for frame 11.
    auto s = Application::ParseScript("10 tap 1 2\n10 key A\n11 move 3 4\n", err);
    ASSERT_TRUE(s) << err;
    std::vector<std::pair<long long, std::string>> got;
    for (const auto& e : *s) got.emplace_back(e.frame, e.verb);
    const std::vector<std::pair<long long, std::string>> expected = {
        {10, "tap"}, {10, "key"}, {11, "up"}, {11, "keyup"}, {11, "move"}};
    EXPECT_EQ(got, expected);
    // Both ends of the accepted frame range, 0 and 1000000000, are themselves allowed.
    EXPECT_TRUE(Application::ParseScript("0 quit\n1000000000 quit\n", err)) << err;
    auto point = Application::ParseScript("1 move 12.5 -3\n", err);
    ASSERT_TRUE(point) << err;
    // 12.5 and -3 have exact float forms, so comparing for equality is sound.
    EXPECT_EQ((*point)[0].x, 12.5f);
    EXPECT_EQ((*point)[0].y, -3.0f);
    EXPECT_FALSE(Application::ParseScript("1 move 1e99 2\n", err)) << "beyond a float";
}

// A log file that stops taking lines (a full disk) is said once, on the console and in the capture; the
// run goes on without it.
TEST(LogFile, AFileThatCannotBeWrittenIsReportedOnce) {
    Log::ClearCaptured();
    // On Linux this device opens normally but fails writes as a full disk would, so the error
    // appears while logging.
    Log::SetFile("/dev/full");
    for (int i = 0; i < 5; ++i) Log::Info("line " + std::to_string(i));
    Log::SetFile("");
    int reports = 0;
    for (const auto& entry : Log::Captured())
        if (entry.text.find("[Log] cannot write the log file /dev/full") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    // The last line must still reach the capture after the file has failed.
    EXPECT_TRUE(Log::Contains("line 4"));
}
