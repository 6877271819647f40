#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Code/Data/Dictionaries/AssetDictionary.h"
#include "Code/Data/Dictionaries/UIParticleType.h"

namespace Velmora::Data {

// Flying particle sprites by particle type; a missing dictionary or entry is a set-up error.
class UIParticleSpriteAssetDictionary : public AssetDictionary<UIParticleType, std::string> {
public:
    static constexpr const char* ASSET_PATH = "Dictionaries/AssetDictionary (UIParticle icons)";
    using AssetDictionary::AssetDictionary;

    // Throws "failed to resolve 'm_IconDictionary' reference." when the asset is still missing.
    static void ResolveIconDictionary();
    static std::string ForParticleType(UIParticleType type);

    static constexpr const char* TYPE = "UIParticleSpriteAssetDictionary";
    // The packaged asset; none when it is missing or cannot be read (logged). Keys are particle type names.
    static std::shared_ptr<UIParticleSpriteAssetDictionary> LoadPackaged();
    using Loader = std::function<std::shared_ptr<UIParticleSpriteAssetDictionary>()>;
    static void SetLoaderForTests(Loader loader);

protected:
    std::string KeyText(const UIParticleType& key) const override { return UIParticleTypeName(key); }
};

} // namespace Velmora::Data
