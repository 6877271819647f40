#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// Says that every restoration area there is has been restored; its button closes it.
class RestorationOutOfContentView : public UIViewOf<int> {
public:
    static RestorationOutOfContentView* Create();
    static RestorationOutOfContentView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const int&) override {}
};

} // namespace Velmora::UI
