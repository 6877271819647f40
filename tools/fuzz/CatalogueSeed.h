#pragma once
// A small catalogue loaded before the shop and promotion parsers run, so their product look-ups resolve.
#include "Code/Config/ProductResolver.h"

namespace FuzzSupport {

inline void LoadCatalogue() {
    static bool loaded = false;
    if (loaded) return;
    Velmora::Config::ProductResolver::LoadAllProducts(R"({"products": [
        {"bundleID": "a", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 1}]},
        {"bundleID": "b", "productType": "Consumable", "contents": [{"itemType": "Hearts", "amount": 2}]}]})");
    loaded = true;
}

} // namespace FuzzSupport
