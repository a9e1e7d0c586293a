/*
 * Shows a report as editable plain text and passes on whatever the user leaves in the field.
 * Saving, copying and the dialog that sends the report all read it through errorReportText(), so
 * an edit reaches each of them. The constructor sets the text and then gives it hanging indents,
 * which belong to the layout and not to the text.
 */
#include "error_report/src/impl/errorreporteditwidget.h"

#include "application_logger_core/applicationlogger.h"
#include "error_report/src/impl/caption.h"
#include "error_report/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/typography.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportEditWidget::ErrorReportEditWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_captionLabel(createCaptionLabel(
          captionHtml(3, Msg::technical_information_that_will_be_sent_to_tv(),
              Msg::leave_this_field_blank_if_you_dont_want_to_send_this_information_to_us(), MPalette::instance(this)->text(0)),
          this))
    , m_reportField(new QTextEdit(this))
    , m_saveAsButton(new MButton(Glyphs::saveFile(), Msg::save_as(), this))
    , m_copyToClipboardButton(new MButton(Glyphs::paperClip(), Msg::copy_to_clipboard(), this))
{
    setObjectName(QStringLiteral("errorReportEditWidget"));
    m_captionLabel->setObjectName(QStringLiteral("reportCaptionLabel"));
    m_reportField->setObjectName(QStringLiteral("reportField"));
    m_saveAsButton->setObjectName(QStringLiteral("saveAsButton"));
    m_copyToClipboardButton->setObjectName(QStringLiteral("copyToClipboardButton"));

    m_reportField->setLineWrapMode(QTextEdit::WidgetWidth);
    // Call stacks and the columns of the system information line up.
    m_reportField->setFont(Typography::global()->monospacedFont());
    // Measured after setFont(), since the width of a blank depends on the font; tab stops and
    // hanging indent share this value.
    const qreal indent = m_reportField->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4;
    m_reportField->setTabStopDistance(indent);
    // Pasted text loses its formatting too, so the field stays plain while it is edited.
    m_reportField->setAcceptRichText(false);
    // Always plain: logs and crash texts carry visitors' words, which must
    // neither render as markup nor lose their "<...>" and line breaks.
    m_reportField->setPlainText(text);
    // A line too long for the field (a stack frame with its arguments)
    // continues indented under its own start, not at the margin where the
    // next line starts. Only the layout changes, not the text.
    QTextBlockFormat hanging;
    // With a blank 8 units wide the indent is 32: wrapped lines start at 32, and the first line at
    // 32 - 32 = 0.
    hanging.setLeftMargin(indent);
    hanging.setTextIndent(-indent);
    // Block formats apply to paragraphs that exist, so this has to follow setPlainText() and
    // select the whole document.
    QTextCursor all(m_reportField->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(hanging);
    // The indent counts as an undoable edit; without this the user's first undo could take it
    // away.
    m_reportField->document()->clearUndoRedoStacks();
    m_reportField->document()->setModified(false);
    m_saveAsButton->setToolTip(Msg::save_as());
    m_copyToClipboardButton->setToolTip(Msg::copy_to_clipboard());

    const int spacing = DpiInfo(this).dipToLogicalY(12);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->addWidget(m_saveAsButton);
    buttonRow->addWidget(m_copyToClipboardButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_reportField);
    layout->addLayout(buttonRow);

    connect(m_saveAsButton, &QPushButton::clicked, this, &ErrorReportEditWidget::onSaveAsButtonClicked);
    connect(m_copyToClipboardButton, &QPushButton::clicked, this, &ErrorReportEditWidget::onCopyToClipboardButtonClicked);
}

QString ErrorReportEditWidget::errorReportText() const
{
    // Lines come back separated by "\n", even where the text was set with "\r\n". A field the user
    // has emptied gives an empty string.
    return m_reportField->toPlainText();
}

void ErrorReportEditWidget::setHeaderVisible(bool visible)
{
    m_captionLabel->setVisible(visible);
}

void ErrorReportEditWidget::onSaveAsButtonClicked()
{
    const QString defaultPath = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/')
        + ApplicationLogger::global()->createCrashReportFileName());
    const QString fileName
        = QFileDialog::getSaveFileName(this, Msg::save_error_report(), defaultPath, Msg::text_files() + QStringLiteral(" (*.log *.txt)"));
    // An empty name means the user cancelled the file dialog.
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    // Truncate drops the old content of an existing file, so no remainder of a longer report stays
    // behind the new one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << QStringLiteral("Can't open file for write: ") + fileName;
        return;
    }
    // Written as UTF-8 and without QIODevice::Text, so line ends stay "\n" on every platform.
    file.write(errorReportText().toUtf8());
    file.close();
}

void ErrorReportEditWidget::onCopyToClipboardButtonClicked()
{
    QGuiApplication::clipboard()->setText(errorReportText());
}

} // namespace error_report_impl
