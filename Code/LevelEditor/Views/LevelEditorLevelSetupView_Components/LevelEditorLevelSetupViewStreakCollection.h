#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/StreakReward.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Button;
class Label;
class LayoutGroup;
class RectTransform;
}

namespace Velmora::LevelEditor {

class LevelEditorLevelSetupViewStreakCollection;

// One reward of a streak list: its name, and a button that takes it out of the list.
class LevelEditorLevelSetupViewStreakEntry : public Engine::Component {
public:
    const std::shared_ptr<const Data::StreakReward>& Streak() const { return m_Streak; }
    void SetStreak(std::shared_ptr<const Data::StreakReward> streak);
    // The name an entry shows: the packaged asset's name, else the kind with its amount and streak.
    static std::string DisplayName(const Data::StreakReward& reward);
    Engine::UI::Label* Label() const { return m_Label.Get(); }
    Engine::UI::Button* RemoveButton() const { return m_Button.Get(); }
    void UIEvent_OnRemoveButtonPress();

    std::function<void()> OnWantsRemove;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<const Data::StreakReward> m_Streak;
    Engine::Handle<Engine::UI::Label> m_Label;
    Engine::Handle<Engine::UI::Button> m_Button;
};

// An editable list of streak rewards: the entries under its layout in the order they were made, then the
// button that offers new ones. Removed entries are hidden, not destroyed, and no longer count. The user's
// additions and removals raise OnCollectionChanged; filling the list (DepositEntry) does not.
class LevelEditorLevelSetupViewStreakCollection : public Engine::Component {
public:
    using StreakEntry = LevelEditorLevelSetupViewStreakEntry;
    using RewardList = std::vector<std::shared_ptr<const Data::StreakReward>>;
    // An offered reward: its menu title and what choosing it does.
    struct Offer {
        std::string Title;
        std::function<void()> Action;
    };

    Engine::Event<LevelEditorLevelSetupViewStreakCollection&> OnCollectionChanged;

    void SetTemplates(std::function<Engine::UI::RectTransform*(Engine::UI::RectTransform& parent)> entryTemplate,
                      Engine::UI::RectTransform* newEntryButton);
    StreakEntry* AddEntry(std::shared_ptr<const Data::StreakReward> streak);
    StreakEntry* DepositEntry(std::shared_ptr<const Data::StreakReward> streak);
    void RemoveEntry(StreakEntry& entry);
    // The rewards of the active entries, in order.
    RewardList Rewards() const;
    std::vector<StreakEntry*> Entries() const;
    Engine::UI::RectTransform* NewEntryButton() const { return m_NewEntryButton.Get(); }

    // The rewards the new-entry button offers: every packaged streak reward asset, each added with AddEntry.
    std::vector<Offer> StreakContextItems();
    void UIEvent_OnNewEntryButtonPress();

protected:
    void OnCreate() override;

private:
    void Rebuild();
    Engine::Handle<Engine::UI::LayoutGroup> m_Layout;
    std::function<Engine::UI::RectTransform*(Engine::UI::RectTransform& parent)> m_EntryTemplate;
    Engine::Handle<Engine::UI::RectTransform> m_NewEntryButton;
};

} // namespace Velmora::LevelEditor
