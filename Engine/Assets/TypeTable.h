#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

// The fixed table of known classes behind a polymorphic entry: code registers each concrete class under
// its name, and a name read from a file can only pick one of those. An unknown name creates nothing.
template <class Base>
class TypeTable {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    // Registering the same name twice is a set-up error.
    template <class Derived>
    TypeTable& Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>, "a registered type must derive from the table's base");
        return Register(std::move(name), [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); });
    }
    TypeTable& Register(std::string name, Factory factory) {
        if (m_factories.count(name)) throw std::logic_error("type '" + name + "' is registered twice");
        m_factories.emplace(std::move(name), std::move(factory));
        return *this;
    }

    bool Knows(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& entry : m_factories) out.push_back(entry.first);
        return out;
    }

    // A new instance of the class registered under name; null with an error log for an unknown name.
    std::unique_ptr<Base> Create(std::string_view name) const {
        auto it = m_factories.find(name);
        if (it == m_factories.end()) {
            Log::Error("[TypeTable] unknown type '" + std::string(name) + "'; nothing created");
            return nullptr;
        }
        return it->second();
    }

    // Create from the text member tagKey (normally "type") of a JSON object; null with an error log
    // when the entry is not an object or the tag is missing, not a text, or unknown.
    std::unique_ptr<Base> CreateTagged(const nlohmann::json& entry, std::string_view tagKey = "type") const {
        if (!entry.is_object()) {
            Log::Error("[TypeTable] a typed entry is not an object; nothing created");
            return nullptr;
        }
        auto tag = entry.find(tagKey);
        if (tag == entry.end() || !tag->is_string()) {
            Log::Error("[TypeTable] a typed entry has no text \"" + std::string(tagKey) + "\" member; nothing created");
            return nullptr;
        }
        return Create(tag->template get_ref<const std::string&>());
    }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace Velmora::Engine
