// Samples the scores the winning plays of every packaged level reach, on the real level road in the
// level's own game mode, and writes star thresholds from them for tools/levelgen/levelgen.py to author:
//   one star:    any win: the least a win can score (every scoring board card cleared at a streak of one,
//                no card left in the rack), rounded down to 50;
//   three stars: a strong win: the score that only the best STRONG_SHARE of the greedy player's sampled
//                wins reach, rounded to 50;
//   two stars:   halfway between.
// A level the greedy player never wins takes the search's first win (over up to three deals) as its sample.
//
//   levelthresholds [--deals=N] [--out=FILE]   (default 12 deals, tools/levelgen/star_thresholds.json)
//
// Deterministic: the same packaged levels always give the same file. Run from the worktree (it reads
// Assets/ through VELMORA_ASSETS or beside the program).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Code/App/ProgramIdentity.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Engine/Log/Log.h"
#include "tools/levelplay/LevelPlayer.h"

using namespace Velmora;

namespace {

constexpr double STRONG_SHARE = 0.25;
constexpr int SEARCH_CAP = 4000;

int RoundDown(int value, int step) { return value / step * step; }
int RoundTo(double value, int step) { return static_cast<int>(std::lround(value / step)) * step; }

// The least a win scores: each board card that scores, cleared with a streak of one (100 + 10).
int LeastWinScore(const Data::LevelDataObject& level) {
    int scoring = 0;
    for (const auto& record : level.BoardCards()) {
        const auto* r = record.get();
        if (!r || dynamic_cast<const Data::Card::ExtraCardModel*>(r) || dynamic_cast<const Data::Card::KeyCardModel*>(r) ||
            dynamic_cast<const Data::Card::LockCardModel*>(r) || dynamic_cast<const Data::Card::WildCardModel*>(r))
            continue;
        ++scoring;
    }
    return scoring * (Game::GameMode::POINTS_CARD_CLEARED + Game::GameMode::POINTS_STREAK_LENGTH);
}

} // namespace

int main(int argc, char** argv) {
    RegisterProgramIdentity();
    Engine::Log::SetConsole(false);
    int deals = 12;
    std::string out = "tools/levelgen/star_thresholds.json";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--deals=", 0) == 0) deals = std::atoi(a.c_str() + 8);
        else if (a.rfind("--out=", 0) == 0) out = a.substr(6);
        else {
            std::fprintf(stderr, "levelthresholds: unknown option %s\nusage: levelthresholds [--deals=N] [--out=FILE]\n", a.c_str());
            return 2;
        }
    }
    if (deals < 1) {
        std::fprintf(stderr, "levelthresholds: --deals must be at least 1\n");
        return 2;
    }
    struct Source {
        const char* path;
        int firstNumber;
    };
    const Source sources[] = {{Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH, 1},
                              {Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH, 121},
                              {Data::LevelDatabaseSerializer::TREASURE_HUNT_DATABASE_PATH, 21},
                              {Data::LevelDatabaseSerializer::TREASURE_HUNT_LAGOON_DATABASE_PATH, 21}};
    std::string json = "{\n";
    bool first = true;
    for (const Source& source : sources) {
        const auto db = Data::LevelDatabaseSerializer::LoadAsset(source.path);
        if (!db) {
            std::fprintf(stderr, "levelthresholds: cannot read %s (is VELMORA_ASSETS set?)\n", source.path);
            return 1;
        }
        int number = 0;
        for (const auto& level : *db) {
            ++number;
            const int levelNumber = source.firstNumber + number - 1;
            std::vector<int> wins;
            for (int deal = 0; deal < deals; ++deal) {
                Tools::LevelPlayer player(level, levelNumber, 4200u + static_cast<unsigned>(number * 53 + deal));
                const auto result = player.Greedy();
                if (result.Emptied && result.Score >= 0) wins.push_back(result.Score);
            }
            for (int deal = 0; deal < 3 && wins.empty(); ++deal) {
                Tools::LevelPlayer player(level, levelNumber, 4200u + static_cast<unsigned>(number * 53 + deal));
                const auto result = player.Search(SEARCH_CAP);
                if (result.Emptied && result.Score >= 0) wins.push_back(result.Score);
            }
            if (wins.empty()) {
                std::fprintf(stderr, "levelthresholds: %s was not won; its thresholds are left as they are\n", level->Name().c_str());
                continue;
            }
            std::sort(wins.begin(), wins.end());
            const int one = std::max(50, RoundDown(std::min(LeastWinScore(*level), wins.front()), 50));
            const std::size_t strong = std::min(wins.size() - 1, static_cast<std::size_t>(std::floor(wins.size() * (1.0 - STRONG_SHARE))));
            const int three = std::max(one + 100, RoundTo(wins[strong], 50));
            const int two = std::max(one + 50, std::min(three - 50, RoundTo((one + three) / 2.0, 50)));
            char line[256];
            std::snprintf(line, sizeof line, "%s  \"%s\": [%d, %d, %d]", first ? "" : ",\n", level->Name().c_str(), one, two, three);
            json += line;
            first = false;
            std::printf("%s: %zu of %d greedy deals won (scores %d .. %d): %d / %d / %d\n", level->Name().c_str(), wins.size(), deals,
                        wins.front(), wins.back(), one, two, three);
            std::fflush(stdout);
        }
    }
    json += "\n}\n";
    std::ofstream file(out);
    if (!(file << json)) {
        std::fprintf(stderr, "levelthresholds: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
