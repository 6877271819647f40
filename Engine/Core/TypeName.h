#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Velmora::Engine {

// Type names for log messages and object names. Pretty names drop namespaces and write generic arguments
// in angle brackets with the built-in names of the original platform (Int32, Single, String, ...):
// `Velmora::Game::Foo<int>` → "Foo<Int32>". Full names keep namespaces, joined with dots.
std::string PrettyTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);
// Applies the pretty-name rules to an already demangled C++ name.
std::string PrettyFromDemangled(const std::string& demangled);
std::string Demangle(const char* mangled);

template <class T>
std::string PrettyTypeName() {
    return PrettyTypeName(typeid(T));
}
template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

} // namespace Velmora::Engine
