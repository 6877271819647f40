/*
 * Keeps a process-wide list of targets for each particle type and builds the particle objects
 * themselves. Targets register and remove themselves, and TryFindTarget answers with the newest
 * one still alive. Create does not consult the lists, so a particle can exist without a target.
 */
#include "Code/UI/UIParticle.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Code/Data/Dictionaries/UIParticleSpriteAssetDictionary.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

namespace {
// Targets are held weakly: one destroyed without being disabled first is passed over and dropped.
using Lookup = std::map<UIParticle::ParticleType, std::vector<Engine::WeakReference<IUIParticleTarget>>>;
Lookup& TargetLookup() {
    static Lookup lookup = [] {
        Lookup l;
        for (int i = 0; i <= static_cast<int>(UIParticle::ParticleType::Continue); ++i)
            l[static_cast<UIParticle::ParticleType>(i)] = {};
        return l;
    }();
    return lookup;
}
} // namespace

// Duplicates are not filtered: a target registered twice needs two removals.
void UIParticle::RegisterTarget(IUIParticleTarget& target) {
    TargetLookup()[target.ParticleType()].emplace_back(&target);
}

// The target must report the same type as when it registered, or its entry is not found. Removing
// an unknown target does nothing.
void UIParticle::RemoveTarget(IUIParticleTarget& target) {
    auto& list = TargetLookup()[target.ParticleType()];
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Refers(&target); });
    if (it != list.end()) list.erase(it);
}

bool UIParticle::TryFindTarget(ParticleType type, IUIParticleTarget*& target) {
    auto& list = TargetLookup()[type];
    std::erase_if(list, [](const auto& ref) { return !ref.Alive(); });
    if (list.empty()) {
        target = nullptr;
        Engine::Log::Info("[UIParticle] <color=yellow>no particle target found for: " + TypeName(type) + "</color>");
        return false;
    }
    // The latest registration wins; when it is removed, the one before it takes over again.
    target = list.back().Get();
    return true;
}

// The sprite name is resolved before the object is created, so a failed lookup leaves no empty
// object behind.
UIParticle* UIParticle::Create(ParticleType type, int value) {
    // Throws "failed to resolve 'm_IconDictionary' reference." without the dictionary; a type missing from
    // it fails in the dictionary's lookup.
    const std::string spriteName = Data::UIParticleSpriteAssetDictionary::ForParticleType(type);
    auto* rt = Engine::UI::RectTransform::Create("UIParticle<" + TypeName(type) + ">");
    auto* particle = rt->Owner().AddComponent<UIParticle>();
    particle->m_Value = value;
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(Graphics::UIParticleIcons::Sprite(spriteName));
    image->SetPreserveAspect(true);
    // Keeps the flying picture from catching pointer input meant for the elements beneath it.
    image->SetRaycastTarget(false);
    return particle;
}

void UIParticle::ResetTargetsForTests() {
    for (auto& [type, list] : TargetLookup()) list.clear();
}

} // namespace Velmora::UI
