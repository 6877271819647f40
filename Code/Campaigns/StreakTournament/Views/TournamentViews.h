#pragma once
#include "Code/UI/UIViewController.h"

namespace Velmora::UI {

// The tournament's popups are not warmed up with the start-up's views (they open only while a tournament
// runs, and the start-up keeps its frame count): each is listed with the view manager the first time it
// opens. Their builders are registered with the templates at program start.
struct TournamentViews {
    template <class T>
    static void List() {
        UIViewController::ViewController().AddViewTemplate(UIViewController::ViewTemplate::Of<T>());
    }
    template <class T>
    static T* Create() {
        List<T>();
        return UIViewController::CreateView<T>();
    }
    template <class T, class TModel>
    static T* Create(TModel model) {
        List<T>();
        return UIViewController::CreateView<T>(std::move(model));
    }
};

} // namespace Velmora::UI
