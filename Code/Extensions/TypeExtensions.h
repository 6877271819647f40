#pragma once
#include <string>

#include "Engine/Core/TypeName.h"

namespace Velmora {

// Readable type names for logs, object names and keys: short name, generic arguments in angle brackets
// joined by "," without spaces, built-in names of the original platform (Int32, Single, ...).
struct TypeExtensions {
    template <class T>
    static std::string ToPrettyType() {
        return Engine::PrettyTypeName<T>();
    }
    static std::string ToPrettyType(const std::type_info& type) { return Engine::PrettyTypeName(type); }
};

} // namespace Velmora
