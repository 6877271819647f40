/*
 * Carries one promotion id as an analytics payload and prints it after "promo_id: "; a
 * default-built model prints that label with nothing after it.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"

namespace Velmora::Services {

// A promotion's configuration id.
class PromoEventModel : public AnalyticsEventModel {
public:
    std::string PromoID;

    PromoEventModel() = default;
    explicit PromoEventModel(std::string id) : PromoID(std::move(id)) {}

    std::string ToString() const override { return "promo_id: " + PromoID; }
};

} // namespace Velmora::Services
