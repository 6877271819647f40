#pragma once
// A sample screen of the reward effects: a coin counter in a top bar, a burst of coins with trails flying
// into it, a title bent along an arch and a subtitle revealed character by character. Built by the headless
// reward-sample test (which writes a PNG mid-flight) and usable from any scene for a look in the window.
#include "Code/Data/BalanceData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/CurvedText.h"
#include "Code/UI/Elements/RevealableLabel.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Velmora::Tools::RewardSample {

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;
namespace Palette = Velmora::Graphics::Palette;

struct Screen {
    Canvas* canvas = nullptr;
    Velmora::UI::Elements::CoinBalanceLabel* coins = nullptr;
    Velmora::UI::Elements::CurvedText* title = nullptr;
    Velmora::UI::Elements::RevealableLabel* subtitle = nullptr;
};

// The screen at rest; Burst() then pays `amount` coins into the counter (deposited silently first).
inline Screen Build() {
    Screen s;
    s.canvas = SceneObject::Create("RewardSample")->AddComponent<Canvas>();
    auto* root = RectTransform::Create("Root", &s.canvas->Owner());
    root->Stretch();
    auto* felt = root->Owner().AddComponent<Engine::UI::Image>();
    felt->SetColor(Palette::TABLE_MID);
    felt->SetRaycastTarget(false);

    auto* bar = Velmora::UI::ViewKit::Box("TopBar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -48}, {0, 130});
    auto* chip = Velmora::UI::ViewKit::Box("Coins", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 112});
    Velmora::UI::ViewKit::Panel(chip, Color{0.02f, 0.14f, 0.16f, 0.62f}, 56, false)->SetRaycastTarget(false);
    auto* icon = Velmora::UI::ViewKit::Box("Icon", chip, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {54, 0}, {88, 88});
    icon->Owner().AddComponent<Engine::UI::Image>()->SetSprite(Velmora::Graphics::UIParticleIcons::Sprite("particle.Coin"));
    auto* valueRt = Velmora::UI::ViewKit::Box("Value", chip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-124, 0});
    Label* value = Velmora::UI::ViewKit::Text(valueRt, "0", 50, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    value->SetWordWrapping(false);
    chip->Owner().SetActive(false);
    s.coins = chip->Owner().AddComponent<Velmora::UI::Elements::CoinBalanceLabel>();
    s.coins->m_LabelBalance = value;
    s.coins->m_ParticleTarget = icon;
    chip->Owner().SetActive(true);

    auto* titleRt = Velmora::UI::ViewKit::Centred("Title", root, {0, 420}, {1000, 260});
    Label* title = Velmora::UI::ViewKit::Text(titleRt, "Level Complete!", 100, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    title->SetWordWrapping(false);
    s.title = titleRt->Owner().AddComponent<Velmora::UI::Elements::CurvedText>();
    s.title->SetCurveAmount(0.7f);

    auto* subtitleRt = Velmora::UI::ViewKit::Centred("Subtitle", root, {0, 180}, {900, 120});
    Label* subtitle = Velmora::UI::ViewKit::Text(subtitleRt, "", 72, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    subtitle->SetWordWrapping(false);
    s.subtitle = subtitleRt->Owner().AddComponent<Velmora::UI::Elements::RevealableLabel>();
    s.subtitle->SetTitle("Well played!");
    return s;
}

inline Velmora::UI::Animation::UIParticleStack* Burst(Screen& s, int amount, int count) {
    {
        Velmora::Data::BalanceData::SilentDepositScope silent;
        Velmora::Data::BalanceData::DepositCoins("sample", amount);
    }
    const float scale = s.canvas->ScaleFactor();
    const Vector3 origin{540 * scale, 700 * scale, 0};
    return Velmora::UI::Animation::UIParticleStack::Create(Velmora::Data::UIParticleType::Coin, s.canvas->Owner(), origin, count)
        ->SetStartingScale(0)
        ->SetImpuseAngle(90)
        ->SetImpulseAngleRandomRange(-80, 80)
        ->SetDuration(1.1f)
        ->SetTrailScale(0.6f, 0)
        ->SetTrailLifeTime(0.25f)
        ->DistributeTotalValueAmongstParticles(amount)
        ->Begin();
}

} // namespace Velmora::Tools::RewardSample
