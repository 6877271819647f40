/*
 * Stores the host view before the widget's own hook runs, so an override can already use
 * ParentView().
 */
#include "Code/UI/UIViewWidget.h"

#include "Code/UI/UIView.h"

namespace Velmora::UI {

void UIViewWidget::OnWidgetPlaced(UIView& parent) {
    m_ParentView = &parent;
    OnWidgetPlaced();
}

} // namespace Velmora::UI
