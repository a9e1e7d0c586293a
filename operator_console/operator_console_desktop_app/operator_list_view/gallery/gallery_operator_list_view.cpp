// The Team page in the screenshot gallery: a small company's team with one
// colleague selected, the menus of the table, its header and the tool bar,
// a colleague with whom a private room exists, and the "Operators" options page.

#include "screenshot_gallery/gallery.h"

#include "operator_list_view/gallery/teamscene.h"
#include "operator_list_view/operatorlistview.h"
#include "operator_list_view/src/impl/actions.h"
#include "operator_list_view/src/impl/operatorlistviewimpl.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"
#include "operator_list_view/src/impl/toolbar.h"

#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"

#include <QSettings>

using namespace operator_list_view_impl;
using team_gallery::TeamScene;

namespace {

// The demo team with the list view laid out in the host and one colleague selected. Create it with
// new only, since it deletes itself when the host is destroyed. The host needs a layout
// beforehand.
struct TeamPage : TeamScene
{
    TeamPage(QWidget* host, const QString& profileName, qint64 selected)
        : TeamScene(profileName)
    {
        view = static_cast<OperatorListViewImpl*>(OperatorListView::createImpl(fixture.context.get(), host));
        const DpiInfo dpi(host);
        view->setMinimumSize(dpi.dipToLogicalX(720), dpi.dipToLogicalY(230));
        host->layout()->addWidget(view);
        OperatorTableView* table = view->tableView();
        // The argument is an operator number, not a row; the model translates it, because the row
        // depends on the sorting.
        table->selectRow(table->tableModel()->rowByOperatorNumber(selected));
        QCoreApplication::processEvents();
        // The scene lives as long as the host.
        QObject::connect(host, &QObject::destroyed, [this] { delete this; });
    }

    // The layout makes it a child of the host, and a QWidget deletes its children before
    // destroyed() is emitted, so the view is gone before the fixture whose context it uses.
    OperatorListViewImpl* view = nullptr;
};

// The constant exists for its initialiser, which registers the state during static initialisation.
const bool team = gallery::registerState("operator_list_view", "team", [](QWidget* host) {
    new TeamPage(host, QStringLiteral("gallery-team"), 11);
    return host;
});

// Chen has a private room with me that is not the current one: "Room".
const bool privateRoom = gallery::registerState("operator_list_view", "team-private-room", [](QWidget* host) {
    new TeamPage(host, QStringLiteral("gallery-team-room"), 13);
    return host;
});

const bool tableMenu = gallery::registerState("operator_list_view", "table-menu", [](QWidget* host) {
    auto* page = new TeamPage(host, QStringLiteral("gallery-team-menu"), 11);
    // No click opens the menu here, so the column it is meant for is set by hand, before the menu
    // is built.
    page->view->tableView()->m_contextMenuColumn = OperatorTableModel::RoomsColumn;
    ContextMenu menu(page->fixture.context.get(), page->view->actions(), page->view->tableView(), ContextMenu::Table);
    // The menu is grabbed into a pixmap on a label, so it can be a local variable that ends with
    // this function.
    TeamScene::photographOf(&menu, host);
    // Leaves only the picture of the menu showing in the host. The view is hidden, not deleted, as
    // the menu still uses its actions.
    page->view->hide();
    return host;
});

const bool headerMenu = gallery::registerState("operator_list_view", "header-menu", [](QWidget* host) {
    auto* page = new TeamPage(host, QStringLiteral("gallery-team-header-menu"), 11);
    ContextMenu menu(page->fixture.context.get(), page->view->actions(), page->view->tableView(), ContextMenu::TableHeader);
    TeamScene::photographOf(&menu, host);
    page->view->hide();
    return host;
});

const bool toolBarMenu = gallery::registerState("operator_list_view", "toolbar-menu", [](QWidget* host) {
    auto* page = new TeamPage(host, QStringLiteral("gallery-team-toolbar-menu"), 11);
    ToolBarContextMenu menu(page->fixture.profile, page->view->actions(), page->view->toolBar());
    TeamScene::photographOf(&menu, host);
    page->view->hide();
    return host;
});

const bool optionsPage = gallery::registerState("operator_list_view", "options_page", [](QWidget* host) {
    // Clears the remembered page first, so a value stored by an earlier run cannot affect the
    // picture.
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    auto* scene = new TeamScene(QStringLiteral("gallery-team-options"));
    // A plain TeamScene does not delete itself as TeamPage does, so its life is tied to the host
    // here.
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    auto* widget = new OptionsWidget(scene->fixture.profile, host);
    widget->addOptionsPage(OperatorListView::createOptionsPage(widget));
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(620), dpi.dipToLogicalY(420));
    host->layout()->addWidget(widget);
    // The widget loads its pages on the next turn.
    QCoreApplication::processEvents();
    return host;
});

} // namespace
