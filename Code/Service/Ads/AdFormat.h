#pragma once

namespace Velmora::Services {

// The kinds of ad (spelled as the wire sends them); only rewarded is ever used.
enum class AdFormat { rewarded = 0, banner = 1, intersitial = 2 };

inline const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::rewarded: return "rewarded";
    case AdFormat::banner: return "banner";
    case AdFormat::intersitial: return "intersitial";
    }
    return "rewarded";
}

} // namespace Velmora::Services
