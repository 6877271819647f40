#pragma once
#include <memory>
#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI::HelpingHandArt {

// The card each tier adds, as the helping hand's screens show it: a rank card for tiers 1 and 2, the wild
// card for tier 3.
std::shared_ptr<Engine::UI::UiSprite> TierCard(int tier);
// The card of `tier` with its "+N"-style caption under rt, `height` canvas units tall; returns the card image.
Engine::UI::Image* TierCardPicture(Engine::UI::RectTransform* rt, const char* name, int tier, Engine::Vector2 position, float height);
// A friendly open hand, drawn for the helping hand's badge and button.
std::shared_ptr<Engine::UI::UiSprite> HandBadge(int size);

} // namespace Velmora::UI::HelpingHandArt
