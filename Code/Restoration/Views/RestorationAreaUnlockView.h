#pragma once
#include <functional>

#include "Code/Restoration/RestorationArea.h"
#include "Code/UI/UIView.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::UI {

struct RestorationAreaUnlockViewModel {
    Restoration::RestorationAreaPtr ChapterTarget;
};

// Offers the next area once the current one is complete. However it is closed, closing it moves the game
// on to that area (OnWantsNextChapter).
class RestorationAreaUnlockView : public UIViewOf<RestorationAreaUnlockViewModel> {
public:
    std::function<void(const Restoration::RestorationAreaPtr&)> OnWantsNextChapter;
    Engine::UI::Label* m_TitleLabel = nullptr;
    Engine::UI::Label* m_TextLabel = nullptr;

    static RestorationAreaUnlockView* Create(Restoration::RestorationAreaPtr target);
    void Close() override;
    void UIEvent_OnUnlockButtonPress() { Close(); }

    static RestorationAreaUnlockView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const RestorationAreaUnlockViewModel& model) override;
};

// Shown after the last area of the game: more is on its way.
class RestorationComingSoonView : public UIViewOf<int> {
public:
    static RestorationComingSoonView* Create();
    void UIEvent_OnClosePressed() { Close(); }
    static RestorationComingSoonView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const int&) override {}
};

} // namespace Velmora::UI
