/*
 * A message box that keeps the HTML it shows, so that its size hint can be measured from the same
 * text without the markup.
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippingdisabledmessagebox.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_top/src/impl/msg.h"

#include <QFontMetrics>
#include <QLayout>
#include <QTextDocument>

#include <QRegularExpression>
#include <cmath>

void ScreenSnippingDisabledMessageBox::popup(const QString& html, QWidget* parent)
{
    // The key is the class name cut out of this method's signature, so every call passes the same
    // key whatever its text or parent.
    ToolWidget::popup([html, parent] { return new ScreenSnippingDisabledMessageBox(html, parent); }, parent,
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO))));
}

QString ScreenSnippingDisabledMessageBox::permissionNotGrantedHtml()
{
    // Escaping comes first; the other way round, the inserted line breaks would be escaped and
    // shown as text.
    return qtaux_widgets_top_impl::Msg::screenRecordingPermissionNotGranted().toHtmlEscaped().replace(
        QLatin1Char('\n'), QStringLiteral("<br>"));
}

ScreenSnippingDisabledMessageBox::ScreenSnippingDisabledMessageBox(const QString& html, QWidget* parent)
    : MMessageBox(parent)
    , m_html(html)
{
    setWindowTitle(qtaux_widgets_top_impl::Msg::featureDisabled());
    setHtml(html);
}

QSize ScreenSnippingDisabledMessageBox::sizeHint() const
{
    static const QRegularExpression tag(QStringLiteral("<.*?>"));
    QString text = m_html;
    // Breaks become newlines before the tags are stripped, or all lines would be measured as one
    // long line.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.remove(tag);
    const QSize size = fontMetrics().size(0, text);
    // Room for the box's margins and the text browser's page margins too, so
    // no line of the text wraps.
    const QMargins margins = layout()->contentsMargins();
    const int pageMargins = 2 * int(std::ceil(QTextDocument().documentMargin()));
    // Only the width gets extra room. A document margin of 4, for example, adds 8, since it
    // applies on both sides.
    return QSize(size.width() + DpiInfo(this).dipToLogicalX(10) + margins.left() + margins.right() + pageMargins, size.height());
}
