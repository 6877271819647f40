/*
 * Turns compiler type names into readable ones. Names are demangled first, then either shortened
 * by Pretty or given dots in place of "::". Pretty and PrettyGeneric call each other, one level of
 * angle brackets deeper each time, until a name has no arguments left to split.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velmora::Engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free. On
    // failure the mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

namespace {
std::string BuiltinName(const std::string& n) {
    static const std::pair<const char*, const char*> table[] = {
        {"int", "Int32"},       {"unsigned int", "UInt32"}, {"long", "Int64"},        {"long long", "Int64"},
        {"unsigned long", "UInt64"}, {"short", "Int16"},    {"unsigned short", "UInt16"}, {"char", "Char"},
        {"signed char", "SByte"}, {"unsigned char", "Byte"}, {"float", "Single"},      {"double", "Double"},
        {"bool", "Boolean"},    {"void", "Void"}};
    for (auto& [c, p] : table)
        if (n == c) return p;
    // Empty means "not a built-in", and Pretty goes on to its other rules.
    return {};
}

// Keeps the last segment of a qualified name, ignoring "::" inside angle brackets.
std::string LastSegment(const std::string& qualified) {
    int depth = 0;
    size_t start = 0;
    // Stops one short so that the look at i + 1 stays in range; written as a sum because size() -
    // 1 would wrap on an empty string.
    for (size_t i = 0; i + 1 < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && qualified[i + 1] == ':') start = i + 2;
    }
    return qualified.substr(start);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Declared ahead because PrettyGeneric needs it for the head and the arguments.
std::string Pretty(const std::string& name);

// Splits "A<x, y<z>>" into head "A" and its top-level arguments.
std::string PrettyGeneric(const std::string& head, const std::string& args) {
    std::string out = Pretty(head) + "<";
    int depth = 0;
    size_t start = 0;
    bool first = true;
    for (size_t i = 0; i <= args.size(); ++i) {
        // Running one past the end flushes the last argument too. "a::X, Y<int, float>" splits
        // into "a::X" and "Y<int, float>", as the inner comma sits at depth 1, and they come out
        // as "X" and "Y<Int32,Single>".
        if (i == args.size() || (depth == 0 && args[i] == ',')) {
            if (!first) out += ",";
            out += Pretty(Trim(args.substr(start, i - start)));
            first = false;
            start = i + 1;
        } else if (args[i] == '<') ++depth;
        else if (args[i] == '>') --depth;
    }
    return out + ">";
}

std::string Pretty(const std::string& raw) {
    std::string name = Trim(raw);
    // Tested before the generic split, which would print std::string as "String<Char>".
    if (name.starts_with("std::__cxx11::basic_string") || name.starts_with("std::basic_string") || name == "std::string")
        return "String";
    if (auto b = BuiltinName(name); !b.empty()) return b;
    size_t lt = name.find('<');
    // A type nested in a generic, such as A<int>::B, does not end in '>' and falls through to
    // LastSegment, giving "B".
    if (lt != std::string::npos && name.back() == '>') {
        std::string head = name.substr(0, lt);
        std::string args = name.substr(lt + 1, name.size() - lt - 2);
        // Drop default allocator/comparator arguments of standard containers.
        if (head.starts_with("std::")) {
            int depth = 0;
            for (size_t i = 0; i < args.size(); ++i) {
                if (args[i] == '<') ++depth;
                else if (args[i] == '>') --depth;
                else if (depth == 0 && args[i] == ',' && args.find("std::allocator", i) != std::string::npos) {
                    args = args.substr(0, i);
                    break;
                }
            }
        }
        return PrettyGeneric(head, args);
    }
    return LastSegment(name);
}
} // namespace

std::string PrettyFromDemangled(const std::string& demangled) { return Pretty(demangled); }

std::string PrettyTypeName(const std::type_info& type) { return Pretty(Demangle(type.name())); }

std::string FullTypeName(const std::type_info& type) {
    std::string d = Demangle(type.name());
    std::string out;
    for (size_t i = 0; i < d.size(); ++i) {
        // Replaces pairs of colons inside angle brackets as well: "A::B<C::D>" becomes "A.B<C.D>".
        if (d[i] == ':' && i + 1 < d.size() && d[i + 1] == ':') {
            out += '.';
            ++i;
        } else out += d[i];
    }
    return out;
}

} // namespace Velmora::Engine
