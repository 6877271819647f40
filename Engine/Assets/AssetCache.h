#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

// One shared instance per asset path: the loader runs the first time a path is asked for, and every
// later Get of that path returns the same object. A failed load (the loader gives null) is not kept,
// so a later Get tries again. A loader may Get other assets (references between assets); a path that
// reaches itself again while loading is refused with an error instead of recursing forever.
template <class T>
class AssetCache {
public:
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    explicit AssetCache(Loader loader) : m_loader(std::move(loader)) {}

    std::shared_ptr<T> Get(const std::string& path) {
        if (auto it = m_loaded.find(path); it != m_loaded.end()) return it->second;
        if (!m_loading.insert(path).second) {
            Log::Error("[Assets] the asset '" + path + "' refers back to itself while loading");
            return nullptr;
        }
        std::shared_ptr<T> asset;
        try {
            asset = m_loader(path);
        } catch (...) {
            m_loading.erase(path);
            throw;
        }
        m_loading.erase(path);
        if (asset) m_loaded.emplace(path, asset);
        return asset;
    }

    bool IsLoaded(const std::string& path) const { return m_loaded.count(path) > 0; }
    std::size_t Size() const { return m_loaded.size(); }
    void Clear() { m_loaded.clear(); }

private:
    Loader m_loader;
    std::map<std::string, std::shared_ptr<T>> m_loaded;
    std::set<std::string> m_loading;
};

} // namespace Velmora::Engine
