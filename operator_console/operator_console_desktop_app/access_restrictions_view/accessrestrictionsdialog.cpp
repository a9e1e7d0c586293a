/*
 * Wraps the access restrictions view in a window of its own, keeps its geometry and visibility per
 * profile, and follows the operator's permission to block visitors. The constructor builds the
 * window, subscribes to permission changes and queues loadState() for the event loop; the exit
 * action later runs saveState(). Without the permission the window is disabled and a notice
 * appears above the view.
 */
#include "access_restrictions_view/accessrestrictionsdialog.h"

#include "access_restrictions_view/src/impl/accessrestrictionsviewimpl.h"
#include "access_restrictions_view/src/impl/msg.h"
#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

const QString IsVisibleKey = QStringLiteral("isVisible");

} // namespace

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent)
    : QDialog(parent)
    , viewContext(viewContext)
    , view(new access_restrictions_view_impl::AccessRestrictionsViewImpl(viewContext, nullptr))
    , m_noPermissionLabel(new QLabel(access_restrictions_view_impl::Msg::you_have_no_permission_to_unblock(), this))
{
    setObjectName(QStringLiteral("AccessRestrictionsDialog"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    new MPaletteWatcher(this);
    setWindowTitle(access_restrictions_view_impl::Msg::blocked_ips());
    // The profile name is part of the key, so each profile keeps its own window state.
    new WidgetUiPrefsKeeper(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)),
        QSize(480, 600), QSize(320, 480), this);
    // A window of a profile outside the application (a test, the gallery) has no quit to follow.
    if (GlobalActions* actions = viewContext->globalActions())
        connect(actions->exitAction(), &QAction::triggered, this, &AccessRestrictionsDialog::saveState);
    // Waits for the event loop, so the action in loadState() is not triggered from inside the
    // constructor.
    QTimer::singleShot(0, this, &AccessRestrictionsDialog::loadState);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    m_noPermissionLabel->setObjectName(QStringLiteral("NoPermissionLabel"));
    m_noPermissionLabel->setWordWrap(true);
    m_noPermissionLabel->setAlignment(Qt::AlignCenter);
    m_noPermissionLabel->setContentsMargins(DpiInfo(this).dipToLogical(QMargins(15, 10, 15, 0)));
    updateNoticePalette();
    layout->addWidget(m_noPermissionLabel);
    // The view was created without a parent; adding it to the layout makes the dialog its parent
    // and owner.
    layout->addWidget(view);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &AccessRestrictionsDialog::updateEnabled);
    // The subscription reports later changes only, so the starting state is set here.
    updateEnabled();
}

void AccessRestrictionsDialog::saveState()
{
    // The key comes from this method's own signature. loadState() must arrive at the same class
    // name, or it would not find the value.
    UiPrefs(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
        .setBool(IsVisibleKey, isVisible());
}

void AccessRestrictionsDialog::loadState()
{
    // With nothing stored, the default of false leaves the window closed.
    if (!UiPrefs(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
             .getBool(IsVisibleKey, false))
        return;
    if (MainWindowActions* actions = viewContext->mainWindowActions())
        actions->showAccessRestrictionsAction()->trigger();
    else
        qCritical() << "mainWindowActions == nullptr";
}

void AccessRestrictionsDialog::updateEnabled()
{
    const bool granted = viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted;
    // Disabling the window disables its children too, the notice included, which is why
    // updateNoticePalette() is needed.
    setEnabled(granted);
    m_noPermissionLabel->setVisible(!granted);
}

// The window is disabled without the permission; the notice saying so is not
// greyed out with it.
void AccessRestrictionsDialog::updateNoticePalette()
{
    QPalette palette = this->palette();
    // Only the text colour of the disabled state is replaced; the other colours stay as the dialog
    // has them.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    m_noPermissionLabel->setPalette(palette);
}

void AccessRestrictionsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The label holds a palette copied earlier, so a theme change has to be copied again. Setting
    // it on the label does not send this event back to the dialog.
    if (event->type() == QEvent::PaletteChange)
        updateNoticePalette();
}
