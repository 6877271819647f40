/*
 * Gives the sprite text for a UI particle type from one shared dictionary, loaded at the first
 * request. A dictionary that cannot be loaded is an exception here, not an empty result. The names
 * in UIParticleTypeName are the key texts the asset must use, so the two have to change together.
 */
#include "Code/Data/Dictionaries/UIParticleSpriteAssetDictionary.h"

#include <stdexcept>

#include "Code/Data/Dictionaries/AssetDictionaryReader.h"

namespace Velmora::Data {
namespace {
struct State {
    std::shared_ptr<UIParticleSpriteAssetDictionary> instance;
    UIParticleSpriteAssetDictionary::Loader loader;
};
State& S() {
    static State s;
    return s;
}
} // namespace

const char* UIParticleTypeName(UIParticleType type) {
    switch (type) {
    case UIParticleType::Coin: return "Coin";
    case UIParticleType::Star: return "Star";
    case UIParticleType::Heart: return "Heart";
    case UIParticleType::RestorationToken: return "RestorationToken";
    case UIParticleType::Undo: return "Undo";
    case UIParticleType::WildCard: return "WildCard";
    case UIParticleType::Booster_ThreeWildCards: return "Booster_ThreeWildCards";
    case UIParticleType::Booster_ClearFaceUps: return "Booster_ClearFaceUps";
    case UIParticleType::Booster_Windmill: return "Booster_Windmill";
    case UIParticleType::Continue: return "Continue";
    }
    return "Unknown";
}

std::shared_ptr<UIParticleSpriteAssetDictionary> UIParticleSpriteAssetDictionary::LoadPackaged() {
    return Config::ConfigAsset::LoadOrNone<UIParticleSpriteAssetDictionary>(
        ASSET_PATH, TYPE, "[UIParticleSpriteAssetDictionary] ", [](const nlohmann::json& object, std::string_view file) {
            return AssetDictionaryReader::Read<UIParticleSpriteAssetDictionary>(
                object, file, "ParticleType", [](const std::string& text) -> std::optional<UIParticleType> {
                    // The bound relies on Continue having the highest value; a type numbered above
                    // it would not be found and its key would be rejected.
                    for (int i = 0; i <= static_cast<int>(UIParticleType::Continue); ++i)
                        if (text == UIParticleTypeName(static_cast<UIParticleType>(i))) return static_cast<UIParticleType>(i);
                    return std::nullopt;
                });
        });
}

void UIParticleSpriteAssetDictionary::ResolveIconDictionary() {
    auto& s = S();
    // Loads afresh even when a dictionary is cached. A failed load leaves the cache null before
    // the throw, so a later request tries again.
    s.instance = s.loader ? s.loader() : LoadPackaged();
    if (!s.instance) throw std::runtime_error("failed to resolve 'm_IconDictionary' reference.");
}

std::string UIParticleSpriteAssetDictionary::ForParticleType(UIParticleType type) {
    if (!S().instance) ResolveIconDictionary();
    // Fetch throws for a type the asset does not list, but an entry with an empty text is returned
    // as it is.
    return S().instance->Fetch(type);
}

void UIParticleSpriteAssetDictionary::SetLoaderForTests(Loader loader) {
    S().loader = std::move(loader);
    S().instance.reset();
}

} // namespace Velmora::Data
