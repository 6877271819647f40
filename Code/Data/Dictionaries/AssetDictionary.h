#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmora::Data {

// A packaged mapping from keys to assets as two parallel lists in authored order. Keys match by
// equality; the first matching key wins. A value is "present" when it is not empty.
template <class K, class V>
class AssetDictionary {
public:
    using Pair = std::pair<K, V>;
    using KeyType = K;

    AssetDictionary() = default;
    AssetDictionary(std::vector<K> keys, std::vector<V> values) : m_Keys(std::move(keys)), m_Values(std::move(values)) {}
    virtual ~AssetDictionary() = default;

    int KeyPairCount() const { return static_cast<int>(m_Keys.size()); }
    V operator[](const K& key) const { return Fetch(key); }

    // The value of the first matching key; no match throws "failed to fetch value for key: {key}".
    virtual V Fetch(const K& key) const {
        const int i = IndexOf(key);
        if (i < 0) throw std::runtime_error("failed to fetch value for key: " + KeyText(key));
        return ValueAt(i);
    }
    // True with the value when a key matches and its value is present.
    virtual bool TryFetch(const K& key, V& value) const {
        value = V{};
        const int i = IndexOf(key);
        if (i < 0) return false;
        value = ValueAt(i);
        return IsPresent(value);
    }

    // The pairs in list order; the cache is rebuilt when the number of keys no longer matches it.
    const std::vector<Pair>& Pairs() const {
        if (m_Pairs.size() != m_Keys.size()) {
            m_Pairs.clear();
            for (size_t i = 0; i < m_Keys.size(); ++i) m_Pairs.emplace_back(m_Keys[i], ValueAt(static_cast<int>(i)));
        }
        return m_Pairs;
    }
    typename std::vector<Pair>::const_iterator begin() const { return Pairs().begin(); }
    typename std::vector<Pair>::const_iterator end() const { return Pairs().end(); }

    std::vector<K> m_Keys;
    std::vector<V> m_Values;

protected:
    virtual std::string KeyText(const K& key) const {
        if constexpr (std::is_convertible_v<K, std::string>) return std::string(key);
        else return std::to_string(static_cast<long long>(key));
    }
    static bool IsPresent(const V& value) {
        if constexpr (std::is_same_v<V, std::string>) return !value.empty();
        else return static_cast<bool>(value);
    }

private:
    int IndexOf(const K& key) const {
        for (size_t i = 0; i < m_Keys.size(); ++i)
            if (m_Keys[i] == key) return static_cast<int>(i);
        return -1;
    }
    // Lists out of step are an authoring error: a key without a value reads as an empty value.
    V ValueAt(int i) const { return static_cast<size_t>(i) < m_Values.size() ? m_Values[static_cast<size_t>(i)] : V{}; }

    mutable std::vector<Pair> m_Pairs;
};

} // namespace Velmora::Data
