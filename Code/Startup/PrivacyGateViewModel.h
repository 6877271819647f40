#pragma once
#include <string>

namespace Velmora {

// The links the privacy gate offers.
struct PrivacyGateViewModel {
    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;
};

} // namespace Velmora
