#pragma once

#include <QtGlobal>

class QWidget;
class ViewContext;

namespace info_pane_impl {

/// What the pane asks of its Visitors page, in one place: the visitor list
/// of the visitor views.
class VisitorsPageAdapter
{
public:
    static QWidget* create(ViewContext* viewContext, QWidget* parent);
    static void showVisitorGeneralInfo(QWidget* page, qint64 visitorId);
    /// Makes the visitor the current row and scrolls to it.
    static void selectAndShowVisitor(QWidget* page, qint64 visitorId);
};

} // namespace info_pane_impl
