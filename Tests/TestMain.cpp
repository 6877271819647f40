#include <gtest/gtest.h>

#include "Code/App/ProgramIdentity.h"
#include "Engine/Log/Log.h"

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through its capture; the console stays quiet unless asked.
    Velmora::Engine::Log::SetConsoleLevel(Velmora::Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
