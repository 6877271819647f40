#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine::UI {
class UiSprite;
}

namespace Velmora::Data::Rendering {

// The curtain's background pictures, each unlocked from a level number on. A configuration asset loaded
// by path on first use and kept for the process; since the pictures are made by code, the asset comes
// from the loader registered for its path (none registered: no catalogue, and the curtain shows no picture).
class TransitionViewBackgroundCatalogue {
public:
    static constexpr const char* PATH = "Catalogue/TransitionView BackgroundCatalogue";

    struct BackgroundModel {
        int MinLevel = 1;
        std::shared_ptr<Engine::UI::UiSprite> Background;
    };
    std::vector<BackgroundModel> m_Backgrounds;

    using Loader = std::function<std::shared_ptr<TransitionViewBackgroundCatalogue>()>;
    static void SetLoader(Loader loader);

    // A uniformly random picture among those with MinLevel at or below the player's level number; none
    // without a catalogue or without an unlocked entry.
    static std::shared_ptr<Engine::UI::UiSprite> RandomAvailableBackgroundSprite();
    static std::shared_ptr<Engine::UI::UiSprite> RandomAvailableBackgroundSprite(int levelNumber);
    // Hands out the kept catalogue, loading it first when there is none; true when one is at hand.
    static bool ResolveInstance(std::shared_ptr<TransitionViewBackgroundCatalogue>& catalogue);
    static void ResetForTests();

private:
    static inline std::shared_ptr<TransitionViewBackgroundCatalogue> m_Catalogue;
    static inline Loader s_Loader;
};

} // namespace Velmora::Data::Rendering
