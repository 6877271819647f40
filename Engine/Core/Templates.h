#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Engine {

// Templates: registered C++ builders keyed by the type of their root component. A builder receives a fresh,
// inactive root object, builds its tree and wires its fields, and returns the root component; the object
// becomes active afterwards when asked, so no hook runs on a half-built tree.
class Templates {
public:
    using Builder = std::function<Component*(SceneObject& root)>;

    template <class T>
    static void Register(std::function<T*(SceneObject& root)> builder) {
        Table()[std::type_index(typeid(T))] = Entry{PrettyTypeName<T>(), [builder](SceneObject& r) -> Component* {
                                                        return builder(r);
                                                    }};
    }
    template <class T>
    static bool Has() {
        return Table().count(std::type_index(typeid(T))) > 0;
    }
    static bool Has(std::type_index type) { return Table().count(type) > 0; }
    static std::vector<std::type_index> Registered() {
        std::vector<std::type_index> out;
        for (auto& [k, v] : Table()) out.push_back(k);
        return out;
    }

    // Returns nullptr when no template of that exact type is registered.
    template <class T>
    static T* Instantiate(SceneObject* parent = nullptr, bool active = true) {
        return dynamic_cast<T*>(Instantiate(std::type_index(typeid(T)), parent, active));
    }
    template <class T>
    static T* Instantiate(SceneObject* parent, Vector3 position, Quaternion rotation, bool active = true) {
        T* t = Instantiate<T>(parent, false);
        if (!t) return nullptr;
        t->Owner().GetTransform().SetPosition(position);
        t->Owner().GetTransform().SetRotation(rotation);
        if (active) t->Owner().SetActive(true);
        return t;
    }
    static Component* Instantiate(std::type_index type, SceneObject* parent = nullptr, bool active = true);
    static void Clear() { Table().clear(); }

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    static std::map<std::type_index, Entry>& Table() {
        static std::map<std::type_index, Entry> t;
        return t;
    }
};

} // namespace Velmora::Engine
