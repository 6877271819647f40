#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI {

// The bubble that a tap on the set-up's rewards opens: what the level pays (the coins first shown, then any
// reward a campaign added), each times the level's multiplier.
class LevelSetupViewRewardPreviewPopup : public Engine::Component {
public:
    static constexpr const char* DESCRIPTION_TEXT = "Level rewards will be multiplied by";

    Engine::Handle<Engine::UI::RectTransform> m_EntryLayout;
    Engine::Handle<Engine::UI::Label> m_DescriptionLabel;
    std::string m_DescriptionText = DESCRIPTION_TEXT;
    std::shared_ptr<Engine::UI::UiSprite> m_CoinEntryIcon;

    int Multiplier() const { return m_Multiplier; }
    void SetMultiplier(int multiplier);
    // An entry with that icon and the current multiplier.
    void CreatePayoutEntry(std::shared_ptr<Engine::UI::UiSprite> icon);
    bool Open() const { return m_Open; }
    void UIEvent_TogglePopup();
    const std::vector<Engine::Handle<Engine::UI::Label>>& EntryLabels() const { return m_EntryLabels; }

    static LevelSetupViewRewardPreviewPopup* Build(Engine::UI::RectTransform* parent, Engine::Vector2 position);

protected:
    void OnStart() override;

private:
    std::vector<Engine::Handle<Engine::UI::Label>> m_EntryLabels;
    int m_Multiplier = 1;
    bool m_Open = false;
    bool m_CoinEntryMade = false;
};

} // namespace Velmora::UI
