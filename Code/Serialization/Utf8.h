#pragma once
#include <string_view>

namespace Velmora::Serialization {

// Strict UTF-8 check: shortest forms only, no surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
};

} // namespace Velmora::Serialization
