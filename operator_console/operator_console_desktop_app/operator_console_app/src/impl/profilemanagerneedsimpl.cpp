/*
 * Answers the profile manager's requests: windows come from the main-window registry, the account
 * line from the profile's login settings and the help text from Msg.
 */
#include "operator_console_app/src/impl/profilemanagerneedsimpl.h"

#include "config/loginconfig.h"
#include "main_window/mainwindow.h"
#include "operator_console_app/src/impl/mainwindowregistry.h"
#include "operator_console_app/src/impl/msg.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>

namespace operator_console_app_impl {

ProfileManagerNeedsImpl::ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent)
    : ProfileManagerNeeds(parent)
    , m_mainWindowRegistry(registry)
{ }

void ProfileManagerNeedsImpl::showMainWindow(Profile* profile) const
{
    // A profile without a window gets one here.
    WidgetUtil::showRaiseActivate(m_mainWindowRegistry->getOrCreateMainWindow(profile));
}

void ProfileManagerNeedsImpl::clicked(Profile*) const
{
    const QPoint globalPosition = QCursor::pos();
    QWidget* widget = QApplication::widgetAt(globalPosition);
    if (widget == nullptr)
        return;
    // The event must be created with new because the queue deletes it after delivery. Posting
    // defers the menu until the current click has been handled.
    QCoreApplication::postEvent(widget, new QContextMenuEvent(QContextMenuEvent::Mouse, widget->mapFromGlobal(globalPosition), globalPosition));
}

QString ProfileManagerNeedsImpl::infoText(Profile* profile) const
{
    const LoginConfig& login = LoginConfig::getFrom(profile);
    // With only one login present the separator stays: "acme" and no operator give "acme - ".
    const QString text = login.companyLogin() + QStringLiteral(" - ") + login.operatorLogin();
    return text == QLatin1String(" - ") ? QString() : text;
}

QString ProfileManagerNeedsImpl::createProfileDescription() const
{
    return Msg::profileManagerFAQ();
}

} // namespace operator_console_app_impl
