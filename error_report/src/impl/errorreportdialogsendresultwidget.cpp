#include "error_report/src/impl/errorreportdialogsendresultwidget.h"

#include "error_report/src/impl/caption.h"
#include "error_report/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QUrl>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportDialogSendResultWidget::ErrorReportDialogSendResultWidget(QNetworkReply* reply, const QUrl& supportChatUrl, QWidget* parent)
    : QWidget(parent)
    , m_resultLabel(nullptr)
    , m_okButton(nullptr)
{
    setObjectName(QStringLiteral("sendResultWidget"));
    const MPalette* palette = MPalette::instance(this);
    const QString& heading = reply->error() != QNetworkReply::NoError ? Msg::error_occurred_while_sending_error_report()
                                                                      : Msg::your_error_report_has_been_sent();
    const QString supportChat = Msg::please_contact_us_in_our_support_chat().arg(palette->link.name(), supportChatHref(supportChatUrl));
    m_resultLabel = createCaptionLabel(captionHtml(3, heading, supportChat, palette->text(0)), this);
    m_resultLabel->setObjectName(QStringLiteral("resultLabel"));
    m_resultLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Links leave the console only through the one link opener.
    m_resultLabel->setOpenExternalLinks(false);
    connect(m_resultLabel, &QLabel::linkActivated, this, [](const QString& link) { LinkOpener::open(QUrl(link)); });
    m_okButton = new MButton(Msg::ok(), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // The one answer left once the report went: the dialog's primary action.
    m_okButton->setDefault(true);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalY(12));
    layout->addWidget(m_resultLabel);
    layout->addLayout(buttonRow);

    connect(m_okButton, &QPushButton::clicked, this, &QObject::deleteLater);
}

QString ErrorReportDialogSendResultWidget::supportChatHref(const QUrl& supportChatUrl)
{
    // Fully encoded, a URL holds no blank, quote or angle bracket, but may hold
    // "'" (the query carries the account's and the operator's names), which
    // would end the attribute. The markup parser reads no entity there.
    return QString::fromLatin1(supportChatUrl.toEncoded(QUrl::FullyEncoded)).replace(QLatin1Char('\''), QStringLiteral("%27"));
}

} // namespace error_report_impl
