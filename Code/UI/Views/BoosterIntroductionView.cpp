/*
 * Borrows the booster buttons of another view for as long as this overlay is open. Create passes
 * them in through the model, OnViewLoaded freezes their layout and moves them under this view, and
 * OnViewUnloaded hands them back to the parent remembered at load. The buttons are kept as handles
 * and checked again before each move, since their owner is another view.
 */
#include "Code/UI/Views/BoosterIntroductionView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Animation/BoosterIntroductionViewAnimator.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

BoosterIntroductionView* BoosterIntroductionView::Create(const std::vector<LevelSetupViewBoosterSelectRenderer*>& buttons) {
    return UIViewController::CreateView<BoosterIntroductionView, BoosterIntroductionViewModel>({buttons});
}

void BoosterIntroductionView::OnViewLoaded(const BoosterIntroductionViewModel& model) {
    m_Buttons.clear();
    for (auto* b : model.BoosterButtons)
        if (b) m_Buttons.emplace_back(b);
    // Without a usable button no parent is recorded, and unloading then has nothing to move.
    if (m_Buttons.empty()) return;
    LevelSetupViewBoosterSelectRenderer* first = m_Buttons.front().Get();
    // A layout would pull the buttons back into a row of its own: it keeps their places and then stops.
    for (Engine::SceneObject* o = &first->Owner(); o; o = o->Parent())
        if (auto* layout = o->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
            // The rebuild has to come before the layout is disabled: a layout still waiting for
            // its pass would otherwise leave the buttons at outdated places. The walk starts at
            // the button's own object and stops at the nearest layout above it.
            if (auto* rt = o->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
            layout->SetEnabled(false);
            break;
        }
    // Read before the buttons move, because afterwards their parent is this overlay. Just the
    // first button's parent is kept, so the buttons passed in must share one.
    m_BoosterButtonParent = first->Owner().Parent();
    for (auto& b : m_Buttons)
        if (b) b->Owner().SetParent(&Owner(), true);
}

void BoosterIntroductionView::OnViewUnloaded() {
    // If the original parent is gone by now, the buttons stay under this view.
    Engine::SceneObject* parent = m_BoosterButtonParent.Get();
    for (auto& b : m_Buttons)
        if (b && parent) b->Owner().SetParent(parent, true);
}

BoosterIntroductionView* BoosterIntroductionView::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    auto* view = root.AddComponent<BoosterIntroductionView>();
    auto* box = ViewKit::Centred("TextBox", rt, {0, -400}, {900, 380});
    ViewKit::Panel(box, Palette::PANEL, 40, true);
    auto* titleRt = ViewKit::Box("Title", box, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-80, 80});
    ViewKit::Text(titleRt, "Boosters!", 56, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
    auto* textRt = ViewKit::Box("Text", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -30}, {-80, -140});
    auto* text = ViewKit::Text(textRt, INTRODUCTION_TEXT, 38, Palette::TEXT_DARK, TextAnchor::MiddleCenter);
    text->SetWordWrapping(true);
    view->m_IntroductionText = text;
    auto* okRt = ViewKit::Centred("Continue", rt, {0, -680}, {440, 140});
    ViewKit::OnClick(ViewKit::PillButton(okRt, "Got it", Palette::BUTTON_GREEN, 56), view, &BoosterIntroductionView::UIEvent_OnClosePress);
    ViewKit::AddDialogAnimation(root, *group, nullptr);
    // The animator gets the same label as the view, so the text it types out is the one laid out
    // here.
    root.AddComponent<Animation::BoosterIntroductionViewAnimator>()->m_IntroductionText = text;
    return view;
}

} // namespace Velmora::UI
