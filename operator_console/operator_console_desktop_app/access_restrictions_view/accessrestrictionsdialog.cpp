#include "access_restrictions_view/accessrestrictionsdialog.h"

#include "access_restrictions_view/src/impl/accessrestrictionsviewimpl.h"
#include "access_restrictions_view/src/impl/msg.h"
#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QTimer>

namespace {

const QString IsVisibleKey = QStringLiteral("isVisible");

} // namespace

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent)
    : QDialog(parent)
    , viewContext(viewContext)
    , view(new access_restrictions_view_impl::AccessRestrictionsViewImpl(viewContext, nullptr))
{
    setObjectName(QStringLiteral("AccessRestrictionsDialog"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    new MPaletteWatcher(this);
    setWindowTitle(access_restrictions_view_impl::Msg::blocked_ips());
    new WidgetUiPrefsKeeper(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)),
        QSize(480, 600), QSize(320, 480), this);
    // A window of a profile outside the application (a test, the gallery) has no quit to follow.
    if (GlobalActions* actions = viewContext->globalActions())
        connect(actions->exitAction(), &QAction::triggered, this, &AccessRestrictionsDialog::saveState);
    QTimer::singleShot(0, this, &AccessRestrictionsDialog::loadState);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    connect(viewContext->model, &Model::modelEvent, this, &AccessRestrictionsDialog::onModelEvent);
    updateEnabled();
}

void AccessRestrictionsDialog::saveState()
{
    UiPrefs(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
        .setBool(IsVisibleKey, isVisible());
}

void AccessRestrictionsDialog::loadState()
{
    if (!UiPrefs(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
             .getBool(IsVisibleKey, false))
        return;
    if (MainWindowActions* actions = viewContext->mainWindowActions())
        actions->showAccessRestrictionsAction()->trigger();
    else
        qCritical() << "mainWindowActions == nullptr";
}

void AccessRestrictionsDialog::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
        updateEnabled();
}

void AccessRestrictionsDialog::updateEnabled()
{
    setEnabled(viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted);
}
