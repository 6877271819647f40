#pragma once
#include "Code/Restoration/RestorationArea.h"
#include "Code/UI/UIView.h"

namespace Velmora::Engine::UI {
class Image;
class Label;
}

namespace Velmora::UI {

struct RestorationAreaUnlockedViewModel {
    Restoration::RestorationAreaPtr Chapter;
};

// Announces an area that has just opened: its name and its list icon. Its button closes it.
class RestorationAreaUnlockedView : public UIViewOf<RestorationAreaUnlockedViewModel> {
public:
    Engine::UI::Label* m_LabelName = nullptr;
    Engine::UI::Image* m_ImageChapterIcon = nullptr;

    static RestorationAreaUnlockedView* Create(Restoration::RestorationAreaPtr chapter);
    void UIEvent_OnContinuePressed() { Close(); }
    static RestorationAreaUnlockedView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const RestorationAreaUnlockedViewModel& model) override;
};

} // namespace Velmora::UI
