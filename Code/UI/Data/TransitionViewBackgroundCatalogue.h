#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine::UI {
class UiSprite;
}

namespace Velmora::Data::Rendering {

// The curtain's background pictures, each unlocked from a level number on. Made on first use and kept for
// the process; the pictures are painted by code, so the catalogue is the built-in one.
class TransitionViewBackgroundCatalogue {
public:
    static constexpr const char* PATH = "Catalogue/TransitionView BackgroundCatalogue";

    struct BackgroundModel {
        int MinLevel = 1;
        std::shared_ptr<Engine::UI::UiSprite> Background;
    };
    std::vector<BackgroundModel> m_Backgrounds;

    // The felt under a warm or a cool light: three curtains, from levels 1, 10 and 20.
    static std::shared_ptr<TransitionViewBackgroundCatalogue> BuiltIn();

    // A uniformly random picture among those with MinLevel at or below the player's level number; none
    // without an unlocked entry.
    static std::shared_ptr<Engine::UI::UiSprite> RandomAvailableBackgroundSprite();
    static std::shared_ptr<Engine::UI::UiSprite> RandomAvailableBackgroundSprite(int levelNumber);
    // Hands out the kept catalogue, loading it first when there is none; true when one is at hand.
    static bool ResolveInstance(std::shared_ptr<TransitionViewBackgroundCatalogue>& catalogue);
    static void ResetForTests();

private:
    static inline std::shared_ptr<TransitionViewBackgroundCatalogue> m_Catalogue;
};

} // namespace Velmora::Data::Rendering
