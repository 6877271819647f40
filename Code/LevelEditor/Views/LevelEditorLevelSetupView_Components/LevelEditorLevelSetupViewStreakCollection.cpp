/*
 * Keeps an editable list of streak rewards as chips in a layout group, where the child objects
 * themselves are the list. DepositEntry makes a chip from the template and AddEntry does the same
 * and then raises OnCollectionChanged; a chip's remove button leads back to RemoveEntry. Listeners
 * read the result through Rewards(), which walks the active chips in child order. SetTemplates has
 * to run before entries can be made.
 */
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView_Components/LevelEditorLevelSetupViewStreakCollection.h"

#include <stdexcept>

#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupViewMenu.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

// ---- entry -------------------------------------------------------------------------------------------

void LevelEditorLevelSetupViewStreakEntry::OnCreate() {
    // The parts are found by position, so the entry template must create the button first and the
    // label second.
    Engine::SceneObject* buttonObject = Owner().Child(0);
    Engine::SceneObject* labelObject = Owner().Child(1);
    if (auto* label = labelObject ? labelObject->GetComponent<Engine::UI::Label>() : nullptr) m_Label.Reset(label);
    else Engine::Log::Error("failed to resolve StreakEntry label component");
    if (auto* button = buttonObject ? buttonObject->GetComponent<Engine::UI::Button>() : nullptr) {
        m_Button.Reset(button);
        // The click goes through a handle, so it does nothing once the entry is gone.
        Engine::Handle<LevelEditorLevelSetupViewStreakEntry> self(this);
        button->onClick.Add([self] {
            if (auto* e = self.Get()) e->UIEvent_OnRemoveButtonPress();
        });
    } else {
        Engine::Log::Error("failed to resolve StreakEntry button component");
    }
}

// Uses the packaged asset's name if there is one. Otherwise the text is built from type, count and
// target: a count of 3 and a target of 5 end in "x3 (5)".
std::string LevelEditorLevelSetupViewStreakEntry::DisplayName(const Data::StreakReward& reward) {
    const std::string name = Data::StreakRewardAssets::NameOf(&reward);
    if (!name.empty()) return name;
    return std::string(reward.TypeName()) + " x" + std::to_string(reward.Count()) + " (" + std::to_string(reward.StreakTarget()) + ")";
}

// The reward is kept even when the label or button was not found, so Rewards() still reports it;
// only the text is skipped.
void LevelEditorLevelSetupViewStreakEntry::SetStreak(std::shared_ptr<const Data::StreakReward> streak) {
    m_Streak = std::move(streak);
    if (m_Streak && m_Label.Get() && m_Button.Get()) m_Label.Get()->SetText(DisplayName(*m_Streak));
}

void LevelEditorLevelSetupViewStreakEntry::UIEvent_OnRemoveButtonPress() {
    if (OnWantsRemove) OnWantsRemove();
}

// ---- collection --------------------------------------------------------------------------------------

void LevelEditorLevelSetupViewStreakCollection::OnCreate() {
    auto* layout = Owner().GetComponent<Engine::UI::LayoutGroup>();
    // Fails at creation, so the layout group has to be added to the object before this component.
    if (!layout) throw std::runtime_error("failed to resolve LayoutGroup component reference of LevelEditorLevelSetupViewStreakCollection");
    m_Layout.Reset(layout);
}

// Call once per button: every call adds another click handler, and one click would then open the
// menu several times.
void LevelEditorLevelSetupViewStreakCollection::SetTemplates(
    std::function<Engine::UI::RectTransform*(Engine::UI::RectTransform& parent)> entryTemplate, Engine::UI::RectTransform* newEntryButton) {
    m_EntryTemplate = std::move(entryTemplate);
    m_NewEntryButton.Reset(newEntryButton);
    if (newEntryButton)
        if (auto* button = newEntryButton->Owner().GetComponent<Engine::UI::Button>()) {
            Engine::Handle<LevelEditorLevelSetupViewStreakCollection> self(this);
            button->onClick.Add([self] {
                if (auto* c = self.Get()) c->UIEvent_OnNewEntryButtonPress();
            });
        }
}

// The path for user edits: listeners are told after the chip exists, so Rewards() already includes
// it.
LevelEditorLevelSetupViewStreakCollection::StreakEntry* LevelEditorLevelSetupViewStreakCollection::AddEntry(
    std::shared_ptr<const Data::StreakReward> streak) {
    StreakEntry* entry = DepositEntry(std::move(streak));
    OnCollectionChanged(*this);
    return entry;
}

// Adds a chip without raising OnCollectionChanged, which lets a view fill the list from a record
// without writing to it. Returns null when the root, the template or the reward is missing.
LevelEditorLevelSetupViewStreakCollection::StreakEntry* LevelEditorLevelSetupViewStreakCollection::DepositEntry(
    std::shared_ptr<const Data::StreakReward> streak) {
    auto* root = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!root || !m_EntryTemplate || !streak) return nullptr;
    Engine::UI::RectTransform* made = m_EntryTemplate(*root);
    if (!made) return nullptr;
    made->Owner().SetActive(true);
    // Reads the type name before the reward is moved into the entry.
    made->Owner().SetName("StreakEntry<" + std::string(streak->TypeName()) + ">");
    // Added before SetStreak, which writes the name only once OnCreate has found the label and
    // button.
    auto* entry = made->Owner().AddComponent<StreakEntry>();
    entry->SetStreak(std::move(streak));
    Engine::Handle<StreakEntry> entryHandle(entry);
    Engine::Handle<LevelEditorLevelSetupViewStreakCollection> self(this);
    // Handles for both ends: the callback is stored in the entry itself and may outlast the
    // collection.
    entry->OnWantsRemove = [self, entryHandle] {
        if (auto* c = self.Get())
            if (auto* e = entryHandle.Get()) c->RemoveEntry(*e);
    };
    Rebuild();
    return entry;
}

// Hides the chip instead of destroying it, so the entry stays alive while its own click handler is
// running. Hiding comes before the event because Entries() skips inactive children; the other way
// round, listeners would still read the removed reward.
void LevelEditorLevelSetupViewStreakCollection::RemoveEntry(StreakEntry& entry) {
    entry.Owner().SetActive(false);
    OnCollectionChanged(*this);
    Rebuild();
}

void LevelEditorLevelSetupViewStreakCollection::Rebuild() {
    // A new chip is created behind the add key, so the key is moved to the end again before the
    // layout is computed.
    if (auto* button = m_NewEntryButton.Get()) button->Owner().SetAsLastSibling();
    if (auto* root = Owner().GetComponent<Engine::UI::RectTransform>()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

// Child order is list order. The add key is passed over because it has no entry component.
std::vector<LevelEditorLevelSetupViewStreakCollection::StreakEntry*> LevelEditorLevelSetupViewStreakCollection::Entries() const {
    std::vector<StreakEntry*> out;
    for (Engine::SceneObject* child : Owner().Children())
        if (child->ActiveSelf())
            if (auto* entry = child->GetComponent<StreakEntry>()) out.push_back(entry);
    return out;
}

LevelEditorLevelSetupViewStreakCollection::RewardList LevelEditorLevelSetupViewStreakCollection::Rewards() const {
    RewardList out;
    for (StreakEntry* entry : Entries())
        if (entry->Streak()) out.push_back(entry->Streak());
    return out;
}

// Makes one offer for each packaged reward that is present. Each action keeps its reward alive by
// shared ownership, but holds the collection only by handle, so choosing an offer after the list
// is gone does nothing.
std::vector<LevelEditorLevelSetupViewStreakCollection::Offer> LevelEditorLevelSetupViewStreakCollection::StreakContextItems() {
    std::vector<Offer> offers;
    Engine::Handle<LevelEditorLevelSetupViewStreakCollection> self(this);
    for (const auto& asset : Data::StreakRewardAssets::All()) {
        std::shared_ptr<const Data::StreakReward> reward = asset.Reward;
        if (!reward) continue;
        offers.push_back({asset.Name, [self, reward] {
                              if (auto* c = self.Get()) c->AddEntry(reward);
                          }});
    }
    return offers;
}

void LevelEditorLevelSetupViewStreakCollection::UIEvent_OnNewEntryButtonPress() {
    // Throws if no level setup view is open, since the menu needs one as its parent.
    LevelEditorLevelSetupViewMenu::Open(*this);
}

} // namespace Velmora::LevelEditor
