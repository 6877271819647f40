/*
 * Checks that a shared library hands out working symbols, and that an absent symbol or library
 * gives null instead of an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Platform/SharedLibrary.h"

using Velmora::Engine::SharedLibrary;

TEST(SharedLibraryTest, OpensOnFirstUseAndFindsItsSymbols) {
    SharedLibrary libm("libm.so.6");
    auto cosine = reinterpret_cast<double (*)(double)>(libm.Symbol("cos"));
    // Stops the test here on null, since the next line calls through the pointer.
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(libm.Symbol("no_such_symbol_in_libm"), nullptr) << "a missing symbol reads as null";
}

TEST(SharedLibraryTest, AMissingLibraryGivesNullEveryTime) {
    SharedLibrary missing("libvelmora-no-such-library.so.0");
    EXPECT_EQ(missing.Symbol("anything"), nullptr);
    EXPECT_EQ(missing.Symbol("anything"), nullptr) << "tried once, then answered from memory";
}
