#pragma once
#include <functional>
#include <vector>

#include "Engine/Random/Random.h"

namespace Velmora {

// Sequence helpers. Shuffle is lazy: each call of the returned draw takes one more element, drawing one
// random number per element taken (a partial Fisher-Yates over a copy made at the first draw).
class IEnumerableExtensions {
public:
    template <class T>
    class LazyShuffle {
    public:
        explicit LazyShuffle(std::vector<T> source) : m_Source(std::move(source)) {}
        // The next element, or false when the shuffle is exhausted.
        bool Next(T& out) {
            if (!m_Started) {
                m_Buffer = m_Source;
                m_Started = true;
            } else if (m_HasLast) {
                m_Buffer[m_Last] = m_Buffer[m_Index];
                ++m_Index;
            }
            if (m_Index >= m_Buffer.size()) {
                m_HasLast = false;
                return false;
            }
            m_Last = static_cast<size_t>(Engine::Random::Range(static_cast<int>(m_Index), static_cast<int>(m_Buffer.size())));
            m_HasLast = true;
            out = m_Buffer[m_Last];
            return true;
        }
        std::vector<T> ToVector() {
            std::vector<T> out;
            T v;
            while (Next(v)) out.push_back(v);
            return out;
        }

    private:
        std::vector<T> m_Source, m_Buffer;
        size_t m_Index = 0, m_Last = 0;
        bool m_Started = false, m_HasLast = false;
    };

    template <class T>
    static LazyShuffle<T> Shuffle(std::vector<T> source) {
        return LazyShuffle<T>(std::move(source));
    }

    // Every element that is not the very same object as `reference` (identity, not equality).
    template <class T>
    static std::vector<T*> ExcludingReference(const std::vector<T*>& collection, const T* reference) {
        std::vector<T*> out;
        for (T* t : collection)
            if (t != reference) out.push_back(t);
        return out;
    }
};

} // namespace Velmora
