#include "Code/UI/Views/LevelRetrySetupView.h"

#include "Code/Data/LivesData.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewAnimator.h"

namespace Velmora::UI {

void LevelRetrySetupView::UIEvent_OnPlay() {
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    if (lives.Lives() <= 0 && !lives.LivesInfinity()) {
        CommonViewBuilder::CreateOutOfLivesView();
        return;
    }
    LevelSetupView::UIEvent_OnPlay();
}

void LevelRetrySetupView::OnViewLoaded(const LevelSetupViewModel& model) {
    LevelSetupView::OnViewLoaded(model);
    // The same level once more: the offer says so above the difficulty's own line.
    if (auto* label = m_DescriptionLabel.Get()) label->SetText("Try again? " + label->Text());
}

// The panel opens and closes through this view's own animator and leaves the selectors as they are.
void LevelRetrySetupView::OpenBoosterInfo() { PlayBoosterInfo(Owner().GetComponent<Animation::LevelRetrySetupViewAnimator>(), true); }

void LevelRetrySetupView::CloseBoosterInfo() { PlayBoosterInfo(Owner().GetComponent<Animation::LevelRetrySetupViewAnimator>(), false); }

std::vector<Engine::Component*> LevelRetrySetupView::ViewSpaceOverrideCandidates() {
    if (auto* animator = Owner().GetComponent<Animation::LevelRetrySetupViewAnimator>()) return {animator};
    return {};
}

LevelRetrySetupView* LevelRetrySetupView::BuildTemplate(Engine::SceneObject& root) {
    auto* view = root.AddComponent<LevelRetrySetupView>();
    Build(root, view);
    root.AddComponent<Animation::LevelRetrySetupViewAnimator>();
    // The lost level's table is gone when the offer opens: the felt is drawn under the dim, so the offer
    // stands over an empty table rather than a black window.
    if (auto* rt = root.GetComponent<Engine::UI::RectTransform>()) ViewKit::Backdrop(rt)->Owner().SetAsFirstSibling();
    return view;
}

} // namespace Velmora::UI
