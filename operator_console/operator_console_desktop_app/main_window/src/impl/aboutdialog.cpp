/*
 * Shows a small panel made of one rich-text label and an OK button, over a header image that the
 * widget paints itself. The static popup() hands ToolWidget a factory and a key. The constructor
 * fills the label once from html(), while paintEvent() draws the background and the header at each
 * repaint. Nothing in the layout knows of the header, so its constants and the layout's margins
 * must be changed together.
 */
#include "main_window/src/impl/aboutdialog.h"

#include "config/config.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/resources.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "service_urls/serviceurls.h"

#include <QLabel>
#include <QPainter>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace main_window_impl {

namespace {

// The header ends at 16 + 60 = 76 dip. The layout's top margin of 92 leaves 16 dip between it and
// the text, and its left margin of 32 lines the text up with the header.
constexpr int HeaderLeftInDip = 32;
constexpr int HeaderTopInDip = 16;
const QSize HeaderSizeInDip(300, 60);

} // namespace

void AboutDialog::popup(QWidget* parent)
{
    // Q_FUNC_INFO names the function it is written in, and the key is the class name cut out of
    // it. Inside the lambda it would describe the lambda instead.
    ToolWidget::popup([parent] { return new AboutDialog(parent); }, parent,
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO))));
}

AboutDialog::AboutDialog(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(Msg::about_live_chat_operator_console());
    m_label->setObjectName(QStringLiteral("aboutText"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setText(html());
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel emits linkActivated as long as it is not told to open external links itself, so a
    // click ends in LinkOpener.
    connect(m_label, &QLabel::linkActivated, this, [](const QString& link) { LinkOpener::open(QUrl(link)); });

    auto* button = new MButton(Msg::ok(), this);
    button->setObjectName(QStringLiteral("okButton"));
    button->setDefault(true);
    connect(button, &MButton::clicked, this, &QWidget::close);
    setFocusProxy(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(32, 92, 48, 12));
    layout->setSpacing(32);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(button, 0, Qt::AlignHCenter);
}

QString AboutDialog::html() const
{
    const Version& version = Config::global()->version();
    QUrl terms = ServiceUrls::webSiteUrl();
    terms.setPath(terms.path() + QStringLiteral("/home/terms-of-service.html"));
    // Both values go into one arg() call. With two chained calls, an encoded space in the address
    // (%20) could be taken for a placeholder by the second.
    const QString termsLink = QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(terms.toString(QUrl::FullyEncoded).toHtmlEscaped(), Msg::terms_of_service().toHtmlEscaped());
    QString text;
    text += QStringLiteral("<html><head><style>a {color: %1; font-weight: bold;}</style></head><body>")
                .arg(MPalette::instance(this)->link.name());
    text += QStringLiteral("<b>") + Msg::live_chat_version() + QLatin1Char(' ') + version.toMajorMinorPatchString()
        + QStringLiteral("</b><br>");
    text += Msg::build_number() + QLatin1Char(' ') + QString::number(version.buildNumber()) + QStringLiteral(", ");
    text += Msg::platform() + QLatin1Char(' ') + QSysInfo::prettyProductName().toHtmlEscaped() + QStringLiteral(", ");
    text += Msg::distribution_channel() + QLatin1Char(' ') + DistributionChannel::channelName();
    text += QStringLiteral("<br><br>");
    text += QStringLiteral("\u00A9 Talvora. ") + Msg::all_rights_reserved() + QStringLiteral("<br>");
    text += Msg::use_of_the_service_is_subject_to_placeholder().arg(termsLink);
    text += QStringLiteral("</body></html>");
    return text;
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    painter.fillRect(rect(), palette->qpalette().color(QPalette::Base));
    // A local copy: the recolouring for a dark palette changes these bytes alone, and the next
    // repaint starts again from the resource.
    QByteArray svg = Resources::global().aboutDialogHeader.data();
    if (palette->isDark())
        svg.replace("#202020", "#e0e0e0");
    const DpiInfo dpiInfo(this);
    const QImage header = SvgIcon::fromData(svg).toImage(QSizeF(HeaderSizeInDip), dpiInfo, Qt::IgnoreAspectRatio);
    painter.drawImage(QPoint(dpiInfo.dipToLogicalX(HeaderLeftInDip), dpiInfo.dipToLogicalY(HeaderTopInDip)), header);
}

} // namespace main_window_impl
