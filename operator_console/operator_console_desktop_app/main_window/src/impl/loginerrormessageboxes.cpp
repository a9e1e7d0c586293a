/*
 * Tells the operator why a login failed and leads back to the login. Each box builds its title and
 * HTML in its constructor and ties the login action to its own destroyed signal, so it is the
 * deletion of the box, not a particular button, that starts the next attempt. The boxes differ in
 * their text, which is composed here for an unknown account and taken from the server for a
 * refused login, and in whether the action runs queued or directly.
 */
#include "main_window/src/impl/loginerrormessageboxes.h"

#include "main_window/src/impl/msg.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "view_context/coreactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QMainWindow>
#include <QUrl>

namespace main_window_impl {

NoSuchAccountMessageBox::NoSuchAccountMessageBox(const QString& accountName, const QString& moreInfoUrl, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
{
    setObjectName(QStringLiteral("NoSuchAccountMessageBox"));
    // The title is plain text and takes the isolated name as it is; the HTML needs the escaped
    // form that generateHtml() makes.
    setWindowTitle(Msg::no_such_account_colon_placeholder().arg(OutsideText::isolated(accountName)));
    setHtml(generateHtml(accountName, moreInfoUrl));
    // Queued, so the action runs from the event loop after the destructor has returned. Without
    // it, the login would start inside the deletion of the box.
    connect(this, &QObject::destroyed, viewContext->coreActions()->loginLogoutAction(), &QAction::trigger, Qt::QueuedConnection);
    setFixedWidth(DpiInfo(this).dipToLogicalX(WidthDip));
}

NoSuchAccountMessageBox::~NoSuchAccountMessageBox() = default;

QString NoSuchAccountMessageBox::generateHtml(const QString& accountName, const QString& moreInfoUrl) const
{
    const QString name = OutsideText::isolatedHtml(accountName);
    const QString moreInfo = Msg::more_info_ellipsis().toHtmlEscaped();
    // The address is parsed strictly for the test, then percent-encoded and HTML-escaped for the
    // attribute, so that a quote in it cannot end the href. Text that fails the test is shown
    // escaped after the label, without a link.
    const QString link = LinkOpener::isWebAddress(QUrl(moreInfoUrl, QUrl::StrictMode))
        ? QStringLiteral("<a href=\"") + QUrl(moreInfoUrl).toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">") + moreInfo
            + QStringLiteral("</a>")
        : moreInfo + QStringLiteral(" ") + moreInfoUrl.toHtmlEscaped();
    // Each message is escaped before arg() puts the name in. The other way round, the name would
    // be escaped twice and its bold tags would appear as text.
    return QStringLiteral("<html><style>a {color: ") + MPalette::instance(this)->link.name(QColor::HexArgb)
        + QStringLiteral("; font-weight: bold;}</style><body>") + QStringLiteral("<h2>")
        + Msg::no_such_account_colon_placeholder().toHtmlEscaped().arg(name) + QStringLiteral("</h2>") + QStringLiteral("<p>")
        + Msg::talvora_account_placeholder_not_found().toHtmlEscaped().arg(QStringLiteral(" <b>") + name + QStringLiteral("</b> "))
        + QStringLiteral("</p>") + QStringLiteral("<p>")
        + Msg::please_make_sure_that_you_spelled_the_account_name_correctly().toHtmlEscaped() + QStringLiteral("</p>")
        + QStringLiteral("<p>") + Msg::if_you_continue_having_problems_with_login_please_contact().toHtmlEscaped() + QStringLiteral("</p>")
        + QStringLiteral("<p>") + link + QStringLiteral("</p>") + QStringLiteral("</body></html>");
}

OperatorLoginErrorMessageBox::OperatorLoginErrorMessageBox(const QString& message, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
{
    setObjectName(QStringLiteral("OperatorLoginErrorMessageBox"));
    setWindowTitle(Msg::operator_login_error());
    // The server's own markup: what it may show is rebuilt, nothing it names is loaded.
    setHtml(OutsideRichText::fromServerHtml(message));
    // Direct, so the action runs while QObject's destructor is still at work. The parts of the box
    // derived from QObject are gone by then, and the slot must not use them.
    connect(this, &QObject::destroyed, viewContext->coreActions()->loginLogoutAction(), &QAction::trigger, Qt::DirectConnection);
}

OperatorLoginErrorMessageBox::~OperatorLoginErrorMessageBox() = default;

} // namespace main_window_impl
