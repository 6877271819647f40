/*
 * Declares a popup driven by three strings: the model carries them, the view points to the labels
 * they go into, and the button's handler closes the view.
 */
#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct SimplePopupModel {
    std::string Title;
    std::string Message;
    std::string ButtonText;
    SimplePopupModel() = default;
    SimplePopupModel(std::string title, std::string message, std::string buttonText)
        : Title(std::move(title)), Message(std::move(message)), ButtonText(std::move(buttonText)) {}
};

// A title, a message and one button that closes it.
class SimplePopupView : public UIViewOf<SimplePopupModel> {
public:
    using SimplePopupModel = UI::SimplePopupModel;

    void UIEvent_OnButtonPressed() { Close(); }

    // These stay null until BuildTemplate sets them. OnViewLoaded checks each one, so a view
    // without a label still loads.
    Engine::UI::Label* _titleText = nullptr;
    Engine::UI::Label* _messageText = nullptr;
    Engine::UI::Label* _buttonText = nullptr;

    static SimplePopupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const SimplePopupModel& model) override;
};

} // namespace Velmora::UI
