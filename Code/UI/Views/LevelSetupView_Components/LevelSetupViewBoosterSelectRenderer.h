#pragma once
#include <string>

#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/Level/BoosterType.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// One booster button of the level set-up: the booster's picture with the owned count, a press selecting or
// deselecting it, asking for a quick purchase when none is owned, or, while locked, showing a bubble that
// says why (at most one bubble open over all selectors).
class LevelSetupViewBoosterSelectRenderer : public Engine::Component {
public:
    static constexpr int BOOSTERS_UNLOCK_LEVEL = 7;

    Engine::Event<bool> OnToggled;
    Engine::Event<LevelSetupViewBoosterSelectRenderer*> OnBoosterEmpty;

    Engine::Handle<Engine::SceneObject> m_RenderStateAvailable;
    Engine::Handle<Engine::SceneObject> m_RenderStateLocked;
    Engine::Handle<Engine::SceneObject> m_LockedPopup;
    Engine::Handle<Engine::UI::Label> m_LockedPopupLabel;
    Engine::Handle<Engine::UI::Image> m_SelectionStatusBackgroundRenderer; // optional
    std::shared_ptr<Engine::UI::UiSprite> m_SelectionStatusSelectedSprite, m_SelectionStatusDeselectedSprite;
    Engine::Handle<Engine::UI::Label> m_CountLabel;
    Engine::Handle<Engine::SceneObject> m_CountBadge;
    Engine::Handle<Engine::SceneObject> m_SelectedRenderer;
    Engine::Handle<Engine::UI::Button> m_Button;

    // Stores the kind and its bank, follows the bank's deposits for as long as this selector lives.
    void ProvideBoosterConsumableData(Data::BoosterType type, Data::BoosterConsumableBank* bank);
    void RefreshState();

    Data::BoosterType BoosterType() const { return m_BoosterType; }
    Data::BoosterConsumableBank* BoosterBank() const { return m_BoosterBank; }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    bool Available() const { return m_Available; }
    void SetAvailable(bool available);
    bool BadgeEnabled() const;
    void SetBadgeEnabled(bool enabled);
    bool SelectionAvailable() const { return m_SelectionAvailable; }
    void SetSelectionAvailable(bool available) { m_SelectionAvailable = available; }
    bool PopupOpen() const { return m_PopupOpen; }
    void SetPopupOpen(bool open);

    void SelectManually() { UIEvent_OnPressed(); }
    void UIEvent_OnPressed();

    // The locked bubble's text at a main level: why the booster cannot be used yet.
    static std::string LockedText(bool available, int mainLevel);

    static LevelSetupViewBoosterSelectRenderer* Build(Engine::UI::RectTransform* parent, const char* name,
                                                      const std::string& icon, Engine::Vector2 position);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    static inline Engine::Handle<LevelSetupViewBoosterSelectRenderer> m_OpenedPopup;
    Data::BoosterType m_BoosterType = Data::BoosterType::ClearFaceUps;
    Data::BoosterConsumableBank* m_BoosterBank = nullptr;
    Engine::Event<>::Id m_DepositConnection = 0;
    bool m_Selected = false;
    bool m_Available = true;
    bool m_SelectionAvailable = true;
    bool m_PopupOpen = false;
};

} // namespace Velmora::UI
