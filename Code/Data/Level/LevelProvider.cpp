/*
 * Keeps the main and bonus databases in one static state and chooses between them by the saved
 * main level index. The main database is loaded on first need, and the shuffled bonus copy is made
 * once and then reused, so a bonus index keeps naming the same level. When a load throws, its slot
 * stays empty and the next call tries again.
 */
#include "Code/Data/Level/LevelProvider.h"

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelIndexing.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Extensions/IEnumerableExtensions.h"

namespace Velmora::Data {
namespace {
struct State {
    std::shared_ptr<LevelDatabase> main;
    std::shared_ptr<LevelDatabase> bonusSource;  // set by tests; otherwise loaded when the copy is made
    std::shared_ptr<LevelDatabase> bonus;        // the shuffled copy
};
State& S() {
    static State s;
    return s;
}

std::shared_ptr<LevelDatabase> LoadByPath(const char* path) { return LevelDatabaseSerializer::LoadAsset(path); }

// The main database must be stored before IsBonus is asked, because IsBonus comes back here
// through MaxLevelIndex; the early return ends that recursion. In bonus mode the bonus copy is
// prepared at the same time.
void EnsureMain() {
    if (S().main) return;
    S().main = LoadByPath(LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
    if (LevelProvider::IsBonus()) LevelProvider::LevelDatabaseBonus();
}
} // namespace

int LevelProvider::MaxLevelIndex() {
    EnsureMain();
    return LevelIndexing::MaxLevelIndex(*S().main);
}

int LevelProvider::MaxBonusLevelIndex() { return LevelIndexing::MaxBonusLevelIndex(LevelDatabaseBonus()); }

bool LevelProvider::IsBonus() {
    return LevelIndexing::IsBonus(DataSource::OfType<ProgressionData>().MainLevelIndex(), MaxLevelIndex());
}

const LevelDatabase& LevelProvider::LevelDatabaseMain() {
    EnsureMain();
    return *S().main;
}

const LevelDatabase& LevelProvider::LevelDatabaseBonus() {
    auto& s = S();
    if (!s.bonus) {
        if (!s.bonusSource) s.bonusSource = LoadByPath(LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH);
        s.bonus = LevelIndexing::MakeShuffledBonus(*s.bonusSource, [](LevelIndexing::LevelList& levels) {
            levels = IEnumerableExtensions::Shuffle(levels).ToVector();
        });
    }
    return *s.bonus;
}

std::shared_ptr<const LevelDataObject> LevelProvider::FetchLevelByIndex(int index) {
    EnsureMain();
    const bool bonus = IsBonus();
    // The bonus database is requested only in bonus mode, so ordinary play does not load it from
    // here.
    return LevelIndexing::FetchLevelByIndex(*S().main, bonus ? &LevelDatabaseBonus() : nullptr, bonus, index);
}

std::shared_ptr<const LevelDataObject> LevelProvider::FetchMainLevelByIndex(int index) {
    return LevelIndexing::FetchMainLevelByIndex(LevelDatabaseMain(), index);
}

void LevelProvider::ResetForTests() { S() = State{}; }

void LevelProvider::SetDatabasesForTests(std::shared_ptr<LevelDatabase> main, std::shared_ptr<LevelDatabase> bonusSource) {
    // The null copy makes the next bonus request shuffle the given source. A database passed as
    // null is loaded from its packaged path when needed.
    S() = State{std::move(main), std::move(bonusSource), nullptr};
}

} // namespace Velmora::Data
