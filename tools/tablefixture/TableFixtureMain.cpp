// Test scaffolding, not a game mode: deals one level's table and lets it be played, in the window by
// mouse (undo on "Z" or "U") or headless by a scripted player that clears a fitting board card when
// there is one and draws from the rack otherwise, saving screenshots of the deal mid-flight and of the
// finished board.
//
//   tablefixture [--level=N] [--autoplay] [--shots=DIR] [engine options, e.g. --headless, --script FILE]
//
// --autoplay lets the scripted player move; without it, presses come from the mouse or a --script.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/ProgramIdentity.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelLoadReport.h"
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"
#include "Engine/Backend/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Time/Time.h"
#include "tools/tablefixture/TableFixture.h"

using namespace Velmora;

namespace {

class QuietCue : public Audio::SFXCue {
public:
    void Invoke() override {}
    bool Invoke(Audio::AudioCueSource*& source) override {
        source = nullptr;
        return false;
    }
};

struct Settings {
    int level = 12;
    bool autoplay = false;
    std::string shots = "/tmp";
};
Settings g_settings;
std::shared_ptr<const Data::LevelDataObject> g_level;
Tools::TableFixture g_table;
QuietCue g_quiet;

// Main level `number` as the game reads it (the packaged database through the asset root, so its streak
// rewards resolve); none, with the reason, when it cannot be had. A database with a level skipped is
// refused whole: the numbers of the levels after it would name other levels.
std::shared_ptr<const Data::LevelDataObject> LoadLevel(int number, std::string& error) {
    const char* assets = std::getenv("VELMORA_ASSETS");
    const std::filesystem::path root = assets && *assets ? assets : "Assets";
    Data::LevelLoadReport report;
    std::shared_ptr<LevelDatabase> database;
    try {
        database = Data::LevelDatabaseSerializer::LoadAsset(root, Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, &report);
    } catch (const std::exception& e) {
        error = std::string("the main level database could not be read under ") + root.string() + " (set VELMORA_ASSETS): " + e.what();
        return nullptr;
    }
    if (!database) {
        error = "the main level database could not be read under " + root.string() + " (set VELMORA_ASSETS)";
        return nullptr;
    }
    if (!report.SkippedLevels.empty()) {
        error = "the main level database skipped a level: " + report.SkippedLevels.front();
        return nullptr;
    }
    const int count = static_cast<int>(database->GetLevels().size());
    if (number < 1 || number > count) {
        error = "there is no main level " + std::to_string(number) + " (1 to " + std::to_string(count) + ")";
        return nullptr;
    }
    return database->GetLevels()[static_cast<size_t>(number - 1)];
}

// A picture of this frame's table. Drawn on a surface of its own: a screenshot asked for from inside a
// headless frame would be taken before anything is drawn.
void Shoot(const std::string& name) {
    static Engine::SoftwareRenderTarget target(540, 960);
    if (!target.Valid()) return;
    Engine::RenderSystem::DrawFrame(target.Context());
    std::string path = g_settings.shots + "/" + name;
    if (target.SavePng(path)) Engine::Log::Info("[TableFixture] wrote " + path);
}

// Plays the level headless: one move whenever the table is idle; screenshots along the way.
class AutoPlayer : public Engine::Component {
protected:
    void OnUpdate() override {
        ++m_frame;
        if (m_frame == 30) Shoot("tablefixture-deal.png");
        if (!g_table.Settled()) return;
        // The first extra card's deal, a few cards in.
        if (auto* reveal = g_table.Cards->ExtraReveal(); reveal && !reveal->Available() && ++m_revealFrames == 20)
            Shoot("tablefixture-extra.png");
        auto* board = g_table.Board.Get();
        auto* rack = g_table.Rack.Get();
        if (!g_table.Ready()) return;
        if (m_done) {
            if (++m_after == 20) {
                Shoot("tablefixture-finished.png");
                Engine::Log::Info("[TableFixture] finished: board " + std::to_string(board->CardCount()) + " left, rack " +
                                  std::to_string(rack->CardCount()) + " left, " + std::to_string(g_table.Driver->Clears) +
                                  " clears, " + std::to_string(g_table.Driver->Draws) + " draws");
            }
            if (m_after == 24) Engine::Application::RequestQuit();
            return;
        }
        for (Game::CardEntity* card : g_table.Cards->TappableBoardCards())
            if (Game::CardTable::Clearable(*card)) {
                Engine::Log::Info("[TableFixture] frame " + std::to_string(m_frame) + ": tap board card " + std::to_string(BoardIndex(*card)) +
                                  " " + card->ToString());
                Game::CardTable::Tap(*card);
                return;
            }
        if (board->CardCount() == 0 || rack->CardCount() == 0) {
            m_done = true;
            return;
        }
        Engine::Log::Info("[TableFixture] frame " + std::to_string(m_frame) + ": draw");
        g_table.Cards->DrawFromRack();
    }

private:
    // The card's place among the level's board records.
    static int BoardIndex(const Game::CardEntity& card) {
        const auto& cards = g_table.Layout->BoardCards();
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i].Get() == &card) return static_cast<int>(i);
        return -1;
    }
    long long m_frame = 0;
    int m_revealFrames = 0;
    bool m_done = false;
    int m_after = 0;
};

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    std::vector<const char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--level=", 0) == 0) g_settings.level = std::atoi(a.c_str() + 8);
        else if (a == "--autoplay") g_settings.autoplay = true;
        else if (a.rfind("--shots=", 0) == 0) g_settings.shots = a.substr(8);
        else rest.push_back(argv[i]);
    }
    std::string error;
    auto options = Engine::Application::ParseCommandLine(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "tablefixture: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs("tablefixture [--level=N] [--autoplay] [--shots=DIR] [engine options]\n", stdout);
        std::fputs(Engine::Application::HelpText().c_str(), stdout);
        return 0;
    }
    std::string loadError;
    g_level = LoadLevel(g_settings.level, loadError);
    if (!g_level) {
        std::fprintf(stderr, "tablefixture: %s\n", loadError.c_str());
        return 1;
    }
    Engine::SceneManager::Register("Table fixture", [](Engine::Scene&) {
        g_table.LevelNumber = g_settings.level;
        g_table.Build(*g_level, 0.0f);
        g_table.SetCues(&g_quiet, &g_quiet, &g_quiet, &g_quiet);
        g_table.Driver->UndoKeys = true;
        if (g_settings.autoplay)
            Engine::SceneObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        g_table.Begin();
    });
    int code = Engine::Application::Run(*options, "Table fixture");
    g_table.Bus.reset();
    return code;
}
