#pragma once
#include <vector>

#include "Code/UI/UIViewController.h"

namespace Velmora {

// Registers the view templates of the UI framework and fills the start-up's view seams and the services'
// error view. Once, at program start (from RegisterGameScenes).
void RegisterViews();

// The game scene's view template list (one exact-type entry per view that some code opens). Subsystems that
// bring their own views append to it when they register their templates.
std::vector<UI::UIViewController::ViewTemplate>& GameViewTemplates();

// Builds the game scene's UI root: the screen-covering canvas with the view manager on it, and the event
// system with the game's input module.
UI::UIViewController* BuildViewRoot();

} // namespace Velmora
