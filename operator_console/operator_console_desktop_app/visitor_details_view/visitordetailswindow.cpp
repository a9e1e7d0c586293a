/*
 * Wraps the visitor details view in a window of its own: the constructor builds the view and sets
 * up closing, palette watching and stored geometry, and the setters pass straight through to the
 * view. A caller sets the visitor and the page first and then calls present().
 */
#include "visitor_details_view/visitordetailswindow.h"

#include "qtaux_widgets_base/widgetutil.h"
#include "visitor_details_view/src/impl/msg.h"
#include "visitor_details_view/visitordetailsview.h"

#include "application_config_core/profile.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_context/viewcontext.h"

VisitorDetailsWindow::VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent)
    : QMainWindow(parent)
    , m_view(VisitorDetailsView::createImpl(viewContext, parent))
{
    setObjectName(QStringLiteral("visitorDetailsWindow"));
    // Takes ownership: whatever parent the view was created with, it now goes when the window
    // goes.
    setCentralWidget(m_view);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(visitor_details_view_impl::Msg::visitor_details());
    WidgetUtil::closeOnEscape(this);
    new MPaletteWatcher(this);
    // The group is the class name as stored preferences know it: "VisitorDetailsWindow".
    new WidgetUiPrefsKeeper(viewContext->profile->profileName(),
        StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)), DefaultSizeInDip, MinimumSizeInDip, this);
}

void VisitorDetailsWindow::present()
{
    WidgetUtil::showRaiseActivate(this);
    // The window is shown and activated first, since focus set in an inactive window takes no keys
    // yet.
    m_view->focusCurrentPage();
}

void VisitorDetailsWindow::setCurrentTabGeneralInfo()
{
    m_view->setCurrentTabGeneralInfo();
}

void VisitorDetailsWindow::setCurrentTabNavigations()
{
    m_view->setCurrentTabNavigations();
}

void VisitorDetailsWindow::setVisitorId(qint64 visitorId)
{
    m_view->setVisitorId(visitorId);
}
