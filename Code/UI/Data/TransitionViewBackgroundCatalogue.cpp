/*
 * Keeps one shared list of backgrounds, built on the first request, and picks from it by level.
 * The random pick resolves that list, filters it by minimum level and draws one of the remaining
 * entries with equal chance.
 */
#include "Code/UI/Data/TransitionViewBackgroundCatalogue.h"

#include <algorithm>
#include <cstdint>

#include "Code/Data/ProgressionData.h"
#include "Code/Graphics/CardArt.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Data::Rendering {

// The plain felt is the backdrop every screen already shows; the tinted ones are painted the first time
// they are drawn.
std::shared_ptr<TransitionViewBackgroundCatalogue> TransitionViewBackgroundCatalogue::BuiltIn() {
    using Graphics::CardArt;
    auto catalogue = std::make_shared<TransitionViewBackgroundCatalogue>();
    catalogue->m_Backgrounds.push_back({1, UI::ViewKit::BackdropSprite()});
    struct Tint {
        int minLevel;
        float r, g, b;
    };
    for (const Tint tint : {Tint{10, 1.12f, 1.0f, 0.82f}, Tint{20, 0.86f, 0.95f, 1.18f}}) {
        // The tint is captured by value because the painting can happen long after this loop has
        // ended.
        auto paint = [tint] {
            Engine::Image felt = CardArt::Backdrop(CardArt::FELT_WIDTH, CardArt::FELT_HEIGHT);
            std::vector<std::uint8_t> rgba;
            rgba.reserve(felt.Pixels().size() * 4);
            for (const Engine::Pixel& p : felt.Pixels()) {
                // Values are capped before the cast, as a float above 255 does not fit a byte: 240
                // × 1.12 = 268.8 becomes 255. Fractions are cut off, so 101 × 0.86 = 86.86 becomes
                // 86. Alpha is copied unchanged.
                rgba.push_back(static_cast<std::uint8_t>(std::min(255.0f, p.r * tint.r)));
                rgba.push_back(static_cast<std::uint8_t>(std::min(255.0f, p.g * tint.g)));
                rgba.push_back(static_cast<std::uint8_t>(std::min(255.0f, p.b * tint.b)));
                rgba.push_back(p.a);
            }
            return rgba;
        };
        catalogue->m_Backgrounds.push_back(
            {tint.minLevel, Engine::UI::UiSprite::Painted(CardArt::FELT_WIDTH, CardArt::FELT_HEIGHT, paint)});
    }
    return catalogue;
}

// Drops only the kept reference: the next request builds a new catalogue, while callers that still
// hold the old one keep it alive.
void TransitionViewBackgroundCatalogue::ResetForTests() { m_Catalogue.reset(); }

bool TransitionViewBackgroundCatalogue::ResolveInstance(std::shared_ptr<TransitionViewBackgroundCatalogue>& catalogue) {
    if (!m_Catalogue) m_Catalogue = BuiltIn();
    catalogue = m_Catalogue;
    return catalogue != nullptr;
}

std::shared_ptr<Engine::UI::UiSprite> TransitionViewBackgroundCatalogue::RandomAvailableBackgroundSprite() {
    return RandomAvailableBackgroundSprite(ProgressionData::LevelNumber());
}

std::shared_ptr<Engine::UI::UiSprite> TransitionViewBackgroundCatalogue::RandomAvailableBackgroundSprite(int levelNumber) {
    std::shared_ptr<TransitionViewBackgroundCatalogue> catalogue;
    if (!ResolveInstance(catalogue)) return nullptr;
    // These pointers lead into the catalogue's own vector and stay valid because the local shared
    // pointer holds it for the whole call.
    std::vector<const BackgroundModel*> available;
    for (const BackgroundModel& b : catalogue->m_Backgrounds)
        if (b.MinLevel <= levelNumber) available.push_back(&b);
    // Happens for a level below 1, as the lowest entry starts there; callers must expect null.
    if (available.empty()) return nullptr;
    // The index relies on the integer range leaving out its upper bound. At level 15 two entries
    // qualify, so the index is 0 or 1.
    return available[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(available.size())))]->Background;
}

} // namespace Velmora::Data::Rendering
