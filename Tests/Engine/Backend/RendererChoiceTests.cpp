#include <gtest/gtest.h>

#include "Engine/Backend/RendererChoice.h"

using namespace Velmora::Engine;

// What the window asks SDL for, from the environment's override and what the display offers.
TEST(RendererChoice, FollowsTheOverrideElseTheDisplaysGl) {
    using Kind = RendererChoice::Kind;
    struct Case {
        const char* forced;
        bool softwareGlOnly;
        Kind kind;
        const char* driver;
    } cases[] = {
        {"", true, Kind::Software, ""},             // a software GL only: SDL's own software renderer
        {"", false, Kind::Accelerated, ""},         // a GPU: the accelerated renderer, as before
        {"auto", true, Kind::Software, ""},
        {"AUTO", false, Kind::Accelerated, ""},
        {"software", false, Kind::Software, ""},    // forced, whatever the display has
        {"Software", false, Kind::Software, ""},
        {"accelerated", true, Kind::Accelerated, ""},
        {"gpu", true, Kind::Accelerated, ""},
        {"opengl", true, Kind::Named, "opengl"},    // an SDL driver by name
        {"OpenGLES2", false, Kind::Named, "opengles2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("forced '") + c.forced + "', software GL only " + (c.softwareGlOnly ? "yes" : "no"));
        RendererChoice choice = RendererChoice::Choose(c.forced, c.softwareGlOnly);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.driver, c.driver);
        EXPECT_FALSE(choice.reason.empty());
    }
}
