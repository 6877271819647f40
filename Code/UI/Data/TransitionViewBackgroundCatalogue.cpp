#include "Code/UI/Data/TransitionViewBackgroundCatalogue.h"

#include "Code/Data/ProgressionData.h"
#include "Engine/Random/Random.h"

namespace Velmora::Data::Rendering {

void TransitionViewBackgroundCatalogue::SetLoader(Loader loader) {
    s_Loader = std::move(loader);
    m_Catalogue.reset();
}

void TransitionViewBackgroundCatalogue::ResetForTests() {
    s_Loader = nullptr;
    m_Catalogue.reset();
}

bool TransitionViewBackgroundCatalogue::ResolveInstance(std::shared_ptr<TransitionViewBackgroundCatalogue>& catalogue) {
    if (!m_Catalogue && s_Loader) m_Catalogue = s_Loader();
    catalogue = m_Catalogue;
    return catalogue != nullptr;
}

std::shared_ptr<Engine::UI::UiSprite> TransitionViewBackgroundCatalogue::RandomAvailableBackgroundSprite() {
    // The level number is read only when there is a catalogue to choose from.
    std::shared_ptr<TransitionViewBackgroundCatalogue> catalogue;
    if (!ResolveInstance(catalogue)) return nullptr;
    return RandomAvailableBackgroundSprite(ProgressionData::LevelNumber());
}

std::shared_ptr<Engine::UI::UiSprite> TransitionViewBackgroundCatalogue::RandomAvailableBackgroundSprite(int levelNumber) {
    std::shared_ptr<TransitionViewBackgroundCatalogue> catalogue;
    if (!ResolveInstance(catalogue)) return nullptr;
    std::vector<const BackgroundModel*> available;
    for (const BackgroundModel& b : catalogue->m_Backgrounds)
        if (b.MinLevel <= levelNumber) available.push_back(&b);
    if (available.empty()) return nullptr;
    return available[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(available.size())))]->Background;
}

} // namespace Velmora::Data::Rendering
