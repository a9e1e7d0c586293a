/*
 * Builds the operator list from a tool bar stacked on a table and opens the context menus of the
 * table and its header. One Actions object, made for the table, serves the tool bar's buttons and
 * the menus alike. Construction runs from the config section through the table and the actions to
 * the tool bar, each step using the ones before it.
 */
#include "operator_list_view/src/impl/operatorlistviewimpl.h"

#include "operator_list_view/src/impl/actions.h"
#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/operatortableview.h"
#include "operator_list_view/src/impl/toolbar.h"

#include "config/config.h"
#include "view_context/viewcontext.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace operator_list_view_impl {

OperatorListViewImpl::OperatorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : OperatorListView(parent)
    , m_viewContext(viewContext)
{
    // Has to come first: the table view and its model already read the section in their
    // constructors.
    registerConfigSection();
    m_tableView = new OperatorTableView(viewContext->profile, viewContext->model, this);
    m_tableView->setObjectName(QStringLiteral("operatorTableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    // The table view's own handlers, connected first, record the column under the pointer.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, [this] { onCustomContextMenuRequested(false); });
    connect(m_tableView->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this] { onCustomContextMenuRequested(true); });

    // Needs the finished table view, and has to exist before the tool bar, whose constructor binds
    // buttons to these actions.
    m_actions = new Actions(viewContext, m_tableView, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new ToolBar(viewContext, m_actions, m_tableView, this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableView);
}

void OperatorListViewImpl::registerConfigSection()
{
    Config::global()->registerProfileConfigSection(OperatorListViewConfig());
}

void OperatorListViewImpl::onCustomContextMenuRequested(bool fromHeader)
{
    (new ContextMenu(m_viewContext, m_actions, m_tableView, fromHeader ? ContextMenu::TableHeader : ContextMenu::Table))->popup();
}

} // namespace operator_list_view_impl
