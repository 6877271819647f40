#pragma once
#include <cstdint>
#include <limits>

namespace Velmora::Data {

// A level as the player counts it: number 1 is the first level, at index 0 of its level database. The one
// place where numbers and indices are converted; the saved progress keeps indices, the screens, costs and
// analytics use numbers.
class LevelNumber {
public:
    constexpr explicit LevelNumber(int number) : m_Number(number) {}
    // The number of the level at that index (an index at the integer limit stays there).
    static constexpr LevelNumber OfIndex(int index) {
        return LevelNumber(index >= std::numeric_limits<int32_t>::max() ? index : index + 1);
    }

    constexpr int Number() const { return m_Number; }
    constexpr int Index() const { return m_Number - 1; }
    // The level before (the one just won, when the progress has moved on) and the one after.
    constexpr LevelNumber Previous() const { return LevelNumber(m_Number - 1); }
    constexpr LevelNumber Next() const { return LevelNumber(m_Number + 1); }

private:
    int m_Number;
};

} // namespace Velmora::Data
