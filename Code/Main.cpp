/*
 * Starts the program: it reads the command line, registers the scenes and hands control to the
 * engine's run loop with the name of the first scene. Bad input and the help request end the
 * program before the loop is entered. The loop's result becomes the exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "Code/App/GameScenes.h"
#include "Code/App/ProgramIdentity.h"
#include "Code/App/RestorationTestbedScene.h"
#include "Code/Graphics/AppIcon.h"
#include "Engine/Backend/Application.h"
#include "Engine/Log/LogCapture.h"

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    // Nothing in the program reads the log back (tests do): lines go to the console and the log file only.
    Velmora::Engine::SetLogCapture(false);
    std::string error;
    auto options = Velmora::Engine::Application::ParseCommandLine(argc, argv, error);
    // No options means that parsing failed, and the error text then holds the message to print.
    if (!options) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return Velmora::Engine::Application::EXIT_BAD_INPUT;
    }
    if (options->help) {
        std::fputs(Velmora::Engine::Application::HelpText().c_str(), stdout);
        std::fputs("Scenes: game (the default), editor (the level editor; development and internal builds)\n", stdout);
        return 0;
    }
    Velmora::RegisterGameScenes();
    const Velmora::Engine::Image icon = Velmora::Graphics::AppIcon::Draw();
    // Four bytes for each pixel are copied into the vector: a 64 by 64 icon would take 64 * 64 * 4
    // = 16384.
    Velmora::Engine::Application::SetWindowIcon(icon.Width(), icon.Height(),
                                                std::vector<std::uint8_t>(icon.Bytes(), icon.Bytes() + icon.Width() * icon.Height() * 4));
    // An empty name is let through and ends up as the game below; a misspelt one such as "edtor"
    // stops here with a message.
    if (!options->scene.empty() && options->scene != "game" && options->scene != "editor") {
        std::fprintf(stderr, "velmora: --scene takes game or editor, not '%s'\n", options->scene.c_str());
        return Velmora::Engine::Application::EXIT_BAD_INPUT;
    }
    // Development builds can show one restoration task's playback alone instead of the game.
    const char* testbed = std::getenv(Velmora::RESTORATION_TESTBED_VARIABLE);
    // An unset or empty variable counts as absent, and null is tested before the first character
    // is read. When it applies, the testbed takes precedence over the --scene option; in builds of
    // another kind the variable has no effect.
    if (testbed && *testbed && (options->build == "development" || options->build == "internal")) {
        Velmora::RegisterRestorationTestbedScene(testbed);
        return Velmora::Engine::Application::Run(*options, Velmora::RESTORATION_TESTBED_SCENE);
    }
    // Only "editor" selects the editor; the two other values that get this far, empty and "game",
    // both start the game.
    return Velmora::Engine::Application::Run(*options, options->scene == "editor" ? Velmora::EDITOR_SCENE : Velmora::GAME_SCENE);
}
