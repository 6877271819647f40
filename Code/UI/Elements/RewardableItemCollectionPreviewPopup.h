#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/Elements/PreviewPopup.h"
#include "Code/UI/Elements/RewardableItemCollectionPreviewPopupEntry.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"

namespace Velmora::UI::Elements {

// The bubble beside a reward that lists what it holds: a row of icons with quantities, one entry per
// available reward. Exclusive: opening it closes the other open previews. Permanent: always shown, never
// animated or closed. Auto-close: a release anywhere but on the input root closes it.
class RewardableItemCollectionPreviewPopup : public PreviewPopup {
public:
    static constexpr float ANIMATE_IN_DURATION = 0.1f;
    static constexpr float FADE_OUT_DURATION = 0.2f;

    struct LayoutSettings {
        float Spacing = 0;
        float PaddingLeft = 24, PaddingRight = 24, PaddingTop = 14, PaddingBottom = 14;
    };

    RewardableItemCollectionPreviewPopupEntry::Template m_EntryTemplate; // required
    bool m_Exclusive = false;
    bool m_Permanent = false;
    bool m_AutoClose = false;
    Engine::Handle<Engine::SceneObject> m_InputRoot; // defaults to the popup's own object
    LayoutSettings m_LayoutSettings;

    // Resolves the popup's parts (a missing entry template is a set-up error); run by the template, or at
    // the first frame at the latest.
    void Initialise();

    const std::shared_ptr<Data::Rewards::RewardableItemCollection>& Reward() const { return m_Reward; }
    void SetReward(std::shared_ptr<Data::Rewards::RewardableItemCollection> reward);
    const std::vector<RewardableItemCollectionPreviewPopupEntry*>& Entries() const { return m_Entries; }
    Engine::UI::HorizontalLayoutGroup* Layout() const { return m_Layout.Get(); }
    Engine::UI::CanvasGroup* Group() const { return m_CanvasGroup.Get(); }

    void EnablePreviewPopup() override;
    void DisablePreviewPopup() override;

    // The rewards a row shows: the available entries of the collection, empty slots left out.
    static std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Shown(const Data::Rewards::RewardableItemCollection& reward);

    // The game's look: a dark rounded row over the reward, with the default entry.
    static RewardableItemCollectionPreviewPopup* Build(Engine::UI::RectTransform* parent, PreviewPopupTrigger* trigger);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnRewardAssigned();
    Engine::UI::HorizontalLayoutGroup* ResolveLayoutComponent();
    Engine::Coroutine FirstFrame();
    Engine::Coroutine AnimateInRoutine();
    Engine::Coroutine FadeOutRoutine();

    std::shared_ptr<Data::Rewards::RewardableItemCollection> m_Reward;
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> m_Layout;
    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
    std::vector<RewardableItemCollectionPreviewPopupEntry*> m_Entries;
    Engine::CoroutineHandle m_Animation;
    bool m_Initialised = false;
    bool m_Built = false;
    std::uint64_t m_OpenedFrame = ~0ull;
};

} // namespace Velmora::UI::Elements
