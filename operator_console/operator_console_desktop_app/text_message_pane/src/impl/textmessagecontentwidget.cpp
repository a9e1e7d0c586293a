#include "text_message_pane/src/impl/textmessagecontentwidget.h"

#include "emoticonutils.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/hreftokenizer.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "text_message_pane/src/impl/documentutil.h"
#include "text_message_pane/src/impl/htmlutil.h"
#include "text_message_pane/src/impl/imageviewwidget.h"
#include "text_message_pane/src/impl/scrollareaviewportsizewatcher.h"
#include "text_message_pane/src/impl/textmessagecontentwidgetresourceswatcher.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace text_message_pane_impl {

namespace {

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

QTextCharFormat linkFormat(const QColor& color)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setForeground(color);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    return format;
}

const HrefTokenizer& hrefTokenizer()
{
    static const HrefTokenizer tokenizer;
    return tokenizer;
}

/// The width of a line without a width (the toolkit's largest).
constexpr double UnboundedLineWidth = std::numeric_limits<int>::max() / 256.0;

/// More text than some thirty lines of a bubble.
constexpr qsizetype LongText = 2000;

/// Whether the text has a run without a blank longer than any word (a pasted
/// code, a flood of letters, which OutsideText::multiLine() cut into runs of
/// `LongestWord`).
bool hasRunLongerThanAWord(const QString& text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > OutsideText::LongestWord)
            return true;
    }
    return false;
}

/// Words wrap whole, and a word wider than the bubble inside it. A text with
/// a run longer than any word wraps anywhere: each of its lines is full, where
/// the break chances in the run left a short line each; and a line of a run
/// that wraps at words reads on to the run's end before it breaks inside it,
/// which made laying out a message of such runs cost as many times more as it
/// had lines.
QTextOption::WrapMode wrapModeOf(const TextMessageItem& item)
{
    return hasRunLongerThanAWord(item.content) || hasRunLongerThanAWord(item.translatedContent) ? QTextOption::WrapAnywhere
                                                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

/// The text option a new document gives its paragraphs.
const QTextOption& documentTextOption()
{
    static const QTextOption option = QTextDocument().defaultTextOption();
    return option;
}

} // namespace

TextMessageContentWidget::TextMessageContentWidget(qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_item(item)
    , m_wrapMode(wrapModeOf(item))
    , m_lineWrapMode(m_wrapMode)
    , m_tabStopDistance(documentTextOption().tabStopDistance())
    , m_mouseEngine(new TextMessageContentWidgetMouseEngine(this))
{
    if (!isLightContent(item))
        createDocument();
    // Only HTML brings pictures: a person's plain text never loads any.
    if (item.contentFormat == int(TextMessageItem::ContentFormat::Html))
        new TextMessageContentWidgetResourcesWatcher(this);
    updateDocumentContent();
    MPalette* palette = MPalette::instance(this);
    connect(palette, &MPalette::changed, this, [this] {
        updateDocumentAnchors();
        updateDocumentSelections();
        update();
    });
}

TextMessageContentWidget::~TextMessageContentWidget()
{
    // The engine goes first: QWidget's destructor still sends the widget
    // under the mouse a leave, when this is no longer a content widget.
    delete m_mouseEngine;
}

bool TextMessageContentWidget::isLightContent(const TextMessageItem& item)
{
    if (item.contentFormat != int(TextMessageItem::ContentFormat::PlainText) || !item.translatedContent.isEmpty())
        return false;
    // Paragraphs end only at line feeds; an object character is a document's own.
    for (const QChar c : item.content) {
        const char16_t code = c.unicode();
        if (code == u'\r' || code == QChar::ParagraphSeparator || code == QChar::ObjectReplacementCharacter || code == 0xFDD0
            || code == 0xFDD1)
            return false;
    }
    if (EmoticonUtils::hasUnicodeEmoticons(item.content))
        return false;
    const QList<HrefToken> tokens = hrefTokenizer().tokenize(item.content);
    return std::none_of(tokens.cbegin(), tokens.cend(),
        [](const HrefToken& token) { return token.type() != HrefTokenType::TextNormal && LinkOpener::isOpenable(token.toUrl()); });
}

void TextMessageContentWidget::createDocument()
{
    m_document = new OutsideTextDocument(this);
    DocumentUtil::prepare(m_document, this, DocumentUtil::ParagraphDirection::FromText);
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(m_wrapMode);
    m_document->setDefaultTextOption(option);
}

QTextDocument* TextMessageContentWidget::document() const
{
    if (m_document != nullptr)
        return m_document;
    // The same lines as drawn so far: filled, then laid out at the width the
    // bubble asked for last.
    auto* self = const_cast<TextMessageContentWidget*>(this);
    const double requested = m_requestedTextWidth;
    const bool hadWidth = !fuzzyEqual(m_textWidth, -1);
    self->createDocument();
    self->m_paragraphs.clear();
    self->updateDocumentContent();
    if (hadWidth)
        self->setTextWidth(requested);
    return m_document;
}

bool TextMessageContentWidget::isEmpty() const
{
    return m_document != nullptr ? m_document->isEmpty() : m_item.content.isEmpty();
}

void TextMessageContentWidget::fillLightText()
{
    m_paragraphs.clear();
    if (m_item.content.isEmpty())
        return;
    const QFont font = this->font();
    for (const QStringView paragraph : QStringView(m_item.content).split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph.toString(), font, this);
        QTextOption option = documentTextOption();
        option.setWrapMode(m_wrapMode);
        // The direction a document gives a paragraph of its own: that of its
        // first strong letter.
        const Qt::LayoutDirection direction = paragraph.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        option.setTextDirection(direction);
        option.setAlignment(QStyle::visualAlignment(direction, option.alignment()));
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        m_paragraphs.push_back(std::move(layout));
    }
}

void TextMessageContentWidget::layOutLightText(double width)
{
    // As the document lays its paragraphs out: one under the other, each line
    // as high as its font with the leading, unwrapped without a width.
    double top = 0;
    double widest = 0;
    for (const std::unique_ptr<QTextLayout>& layout : m_paragraphs) {
        QTextOption option = layout->textOption();
        option.setWrapMode(width < 0 ? QTextOption::ManualWrap : m_lineWrapMode);
        option.setTabStopDistance(m_tabStopDistance);
        layout->setTextOption(option);
        layout->setPosition(QPointF(0, top));
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width < 0 ? UnboundedLineWidth : width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        top += y;
    }
    m_lightIdealWidth = widest;
    m_lightSize = QSizeF(width < 0 ? widest : width, top);
}

void TextMessageContentWidget::setTextWidth(double width)
{
    const double limit = std::round(m_naturalWidth) + documentImagesMaximumWidth();
    // The bubble asks again on every resize, also when only its height changed.
    if (!fuzzyEqual(m_textWidth, -1) && width == m_requestedTextWidth && limit == m_requestedLimit)
        return;
    m_requestedTextWidth = width;
    m_requestedLimit = limit;
    const double rounded = std::round(width);
    if (!fuzzyEqual(m_textWidth, -1) && limit < rounded && sizeHint().width() == limit)
        return;
    m_textWidth = std::min(limit, rounded);
    layOutDocument(false);
}

void TextMessageContentWidget::updateDocument()
{
    layOutDocument(true);
}

void TextMessageContentWidget::layOutDocument(bool force)
{
    updateDocumentImages();
    if (awaitsWidth()) {
        updateGeometry();
        return;
    }
    // Text that fits unwrapped keeps its unwrapped layout, which is already as
    // narrow as the text: laying it out again at a wider width changes no line.
    const bool fitsUnwrapped
        = fuzzyEqual(m_textWidth, -1) || (m_naturalWidth > 0 && m_textWidth >= m_naturalWidth - 1 && documentImagesMaximumWidth() == 0);
    // Paragraphs of both directions (a right-to-left line over its English
    // translation) need the width to align each at its own side.
    const double unwrappedWidth = m_hasBothDirections && m_naturalWidth > 0 ? m_naturalWidth - 1 : -1;
    const double width = fitsUnwrapped ? unwrappedWidth : m_textWidth;
    // Setting a width lays the whole document out even when it stays.
    if (force || !fuzzyEqual(m_laidOutWidth, width)) {
        m_laidOutWidth = width;
        m_keptLinesWidth = -1;
        // Wrapped text is then fitted to its widest line. Laid out again at
        // that width, it keeps its lines; only lines aligned to the right (or
        // a rule across) move with it. Where they all stay (keepsLines()), the
        // text is as wide as its widest line without a third layout, which
        // would shape all of it once more.
        //
        // A line that cannot be broken narrow enough (a letter wider than the
        // bubble, or a line that the shaping leaves a fraction wider than the
        // width it was broken for) is made as wide as its text. The document
        // then wraps the rest of that paragraph only between words, each run
        // without a blank in one line however wide, where a line drawn
        // without it wraps anywhere: such a text wraps anywhere, as one with
        // a run longer than a word does.
        m_lineWrapMode = m_wrapMode;
        // A tab that starts a line reaches the next tab stop however narrow
        // the line: in a bubble narrower than the stops, they are as far
        // apart as the bubble is wide.
        const double tabStopDistance = documentTextOption().tabStopDistance();
        m_tabStopDistance = fitsUnwrapped ? tabStopDistance : std::min(tabStopDistance, m_textWidth);
        const bool mayOverflow = !fitsUnwrapped && m_wrapMode == QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (m_document == nullptr) {
            layOutLightText(width);
            if (mayOverflow && m_lightIdealWidth > width) {
                m_lineWrapMode = QTextOption::WrapAnywhere;
                layOutLightText(width);
            }
            if (!fitsUnwrapped && !fuzzyEqual(m_textWidth, m_lightIdealWidth)) {
                if (keepsLines())
                    m_lightSize.setWidth(m_lightIdealWidth);
                else
                    layOutLightText(m_lightIdealWidth);
            }
        } else {
            setDocumentLineOption();
            m_document->setTextWidth(width);
            if (mayOverflow && m_document->idealWidth() > width) {
                m_lineWrapMode = QTextOption::WrapAnywhere;
                setDocumentLineOption();
            }
            if (!fitsUnwrapped) {
                const double ideal = m_document->idealWidth();
                if (!fuzzyEqual(m_textWidth, ideal)) {
                    if (keepsLines())
                        m_keptLinesWidth = ideal;
                    else
                        m_document->setTextWidth(ideal);
                }
            }
        }
    }
    updateGeometry();
}

void TextMessageContentWidget::setDocumentLineOption()
{
    QTextOption option = m_document->defaultTextOption();
    if (option.wrapMode() == m_lineWrapMode && option.tabStopDistance() == m_tabStopDistance)
        return;
    option.setWrapMode(m_lineWrapMode);
    option.setTabStopDistance(m_tabStopDistance);
    m_document->setDefaultTextOption(option);
}

bool TextMessageContentWidget::isLong() const
{
    return m_item.content.size() + m_item.translatedContent.size() > LongText;
}

bool TextMessageContentWidget::awaitsWidth() const
{
    return fuzzyEqual(m_textWidth, -1) && isLong();
}

bool TextMessageContentWidget::keepsLines() const
{
    if (m_document == nullptr) {
        return std::all_of(m_paragraphs.cbegin(), m_paragraphs.cend(),
            [](const std::unique_ptr<QTextLayout>& layout) { return layout->textOption().textDirection() == Qt::LeftToRight; });
    }
    // A translation lies under a rule across, which a narrower width moves:
    // only a long text keeps it as laid out, whose widest line is within a few
    // pixels of the width anyway.
    const bool plain = m_item.contentFormat == int(TextMessageItem::ContentFormat::PlainText) && m_item.translatedContent.isEmpty();
    if (!plain && !isLong())
        return false;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment alignment = block.blockFormat().alignment() & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        if (block.textDirection() != Qt::LeftToRight || (alignment != 0 && alignment != Qt::AlignLeft))
            return false;
    }
    return true;
}

void TextMessageContentWidget::updateDocumentContent()
{
    m_textWidth = -1;
    m_naturalWidth = 0;
    m_requestedTextWidth = -1;
    if (m_document == nullptr) {
        fillLightText();
        m_hasBothDirections = false;
        std::optional<Qt::LayoutDirection> seen;
        for (size_t i = 0; i < m_paragraphs.size() && !m_hasBothDirections; ++i) {
            if (m_paragraphs[i]->text().isEmpty())
                continue;
            const Qt::LayoutDirection direction = m_paragraphs[i]->textOption().textDirection();
            m_hasBothDirections = seen.has_value() && *seen != direction;
            seen = direction;
        }
        if (awaitsWidth()) {
            m_lightSize = QSizeF();
            m_laidOutWidth = -1;
            m_naturalWidth = std::numeric_limits<double>::infinity();
            return;
        }
        updateDocument();
        m_naturalWidth = m_lightSize.width() + 1;
        return;
    }
    // Filled without a layout, which would otherwise lay the text out again
    // after every link and emoticon; laid out once when it is complete. Its
    // page stays empty until then, so that the layout made for the painting
    // lays out nothing before it has the widget to measure for.
    m_document->setDocumentLayout(nullptr);
    m_document->setPageSize(QSizeF(0, 0));
    if (m_item.contentFormat == int(TextMessageItem::ContentFormat::Html))
        m_document->setHtml(m_item.content);
    else
        m_document->setPlainText(m_item.content);
    updateDocumentImages();
    updateDocumentContentTranslation();
    updateDocumentAnchors();
    EmoticonUtils::substituteAll(m_document);
    // The shaped text is kept between layouts: a bubble is painted far more
    // often than its text changes width.
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    EmoticonUtils::prepareDocument(m_document, this);
    m_hasBothDirections = false;
    std::optional<Qt::LayoutDirection> seen;
    for (QTextBlock block = m_document->begin(); block.isValid() && !m_hasBothDirections; block = block.next()) {
        if (block.text().isEmpty())
            continue;
        const Qt::LayoutDirection direction = block.textDirection();
        m_hasBothDirections = seen.has_value() && *seen != direction;
        seen = direction;
    }
    if (awaitsWidth()) {
        m_laidOutWidth = -1;
        m_naturalWidth = std::numeric_limits<double>::infinity();
        return;
    }
    updateDocument();
    m_naturalWidth = m_document->size().width() + 1;
}

void TextMessageContentWidget::updateDocumentContentTranslation()
{
    if (m_document == nullptr || m_item.translatedContent.isEmpty())
        return;
    // The translation is outside text: escaped, one paragraph per line.
    QStringList lines = m_item.translatedContent.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(QStringLiteral("<hr/><div>") + lines.join(QStringLiteral("</div><div>")) + QStringLiteral("</div>"));
}

void TextMessageContentWidget::updateDocumentAnchors()
{
    if (m_document == nullptr || m_document->isEmpty())
        return;
    const QColor color = MPalette::instance(this)->link;
    QTextCursor cursor(m_document);
    // One layout pass for all links together.
    cursor.beginEditBlock();
    if (m_item.contentFormat == int(TextMessageItem::ContentFormat::Html)) {
        const QTextCharFormat format = linkFormat(color);
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            const QList<QTextLayout::FormatRange> ranges = block.textFormats();
            for (const QTextLayout::FormatRange& range : ranges) {
                if (!range.format.isAnchor())
                    continue;
                cursor.setPosition(block.position() + range.start);
                cursor.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(format);
            }
        }
        cursor.endEditBlock();
        return;
    }
    const QList<HrefToken> tokens = hrefTokenizer().tokenize(m_document->toPlainText());
    for (const HrefToken& token : tokens) {
        if (token.type() == HrefTokenType::TextNormal)
            continue;
        const QUrl url = token.toUrl();
        // Only what the console would open looks like a link.
        if (!LinkOpener::isOpenable(url))
            continue;
        QTextCharFormat format = linkFormat(color);
        format.setAnchorHref(url.toString());
        cursor.setPosition(token.startIndex());
        cursor.setPosition(token.endIndex(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void TextMessageContentWidget::updateDocumentSelections()
{
    // Selected text as everywhere else: the selection colour under its text
    // colour. A hover tint melts into the bubbles' colours in dark mode.
    const QPalette& palette = MPalette::instance(this)->qpalette();
    const QColor background = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
    for (QAbstractTextDocumentLayout::Selection& selection : m_selections) {
        selection.format.setBackground(background);
        selection.format.setForeground(text);
    }
}

int TextMessageContentWidget::documentImagesMaximumWidth() const
{
    if (m_document == nullptr || m_document->isEmpty() || m_item.contentFormat != int(TextMessageItem::ContentFormat::Html))
        return 0;
    int widest = 0;
    for (const QTextFragment& fragment : TextMessageContentWidgetResourcesWatcher::imageTextFragments(m_document))
        widest = std::max(widest, OutsideTextDocument::image(m_document, fragment.charFormat().toImageFormat().name()).width());
    return widest;
}

QSize TextMessageContentWidget::fittedImageSize(
    const QSize& imageSize, double textWidth, const QSize& viewportSize, double devicePixelRatio)
{
    const int maxWidth = std::min(imageSize.width(), int(std::round(textWidth)));
    const int maxHeight = viewportSize == QSize(0, 0) ? imageSize.height() : std::min(imageSize.height(), viewportSize.height() / 2);
    const QSize scaled = imageSize.scaled(QSize(std::max(maxWidth, 0), std::max(maxHeight, 0)), Qt::KeepAspectRatio);
    return QSize(int(std::round(scaled.width() / devicePixelRatio)), int(std::round(scaled.height() / devicePixelRatio)));
}

void TextMessageContentWidget::updateDocumentImages()
{
    if (m_document == nullptr || m_document->isEmpty() || m_item.contentFormat != int(TextMessageItem::ContentFormat::Html))
        return;
    const QList<QTextFragment> fragments = TextMessageContentWidgetResourcesWatcher::imageTextFragments(m_document);
    if (fragments.isEmpty())
        return;
    ScrollAreaViewportSizeWatcher* watcher = ScrollAreaViewportSizeWatcher::findInstance(this);
    if (watcher == nullptr) {
        watcher = ScrollAreaViewportSizeWatcher::findOrCreateInstance(this);
        connect(watcher, &ScrollAreaViewportSizeWatcher::changed, this, &TextMessageContentWidget::updateDocument);
    }
    const QSize viewportSize = watcher->scrollAreaViewportSize().expandedTo(QSize(0, 0));
    const bool wereBlocked = m_document->blockSignals(true);
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    for (const QTextFragment& fragment : fragments) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QImage image = OutsideTextDocument::image(m_document, format.name());
        if (image.isNull())
            continue;
        const QSize size = fittedImageSize(image.size(), m_textWidth, viewportSize, devicePixelRatioF());
        if (int(std::round(format.width())) == size.width() && int(std::round(format.height())) == size.height())
            continue;
        format.setWidth(size.width());
        format.setHeight(size.height());
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
    m_document->blockSignals(wereBlocked);
}

QSize TextMessageContentWidget::sizeHint() const
{
    if (isEmpty())
        return QWidget::sizeHint();
    if (awaitsWidth())
        return QSize(0, 0);
    QSizeF size = m_document != nullptr ? m_document->size() : m_lightSize;
    if (m_document != nullptr && m_keptLinesWidth >= 0)
        size.setWidth(m_keptLinesWidth);
    return QSize(int(std::round(size.width())), int(std::round(size.height())));
}

QSize TextMessageContentWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageContentWidget::paintEvent(QPaintEvent* event)
{
    if (isEmpty() || awaitsWidth())
        return;
    // Only the lines in the part painted, and one more on either side for
    // marks that reach past their line: a long message's hundreds of lines
    // are mostly out of view.
    const int reach = fontMetrics().height();
    const QRect clip = event->rect().adjusted(0, -reach, 0, reach);
    if (m_document != nullptr) {
        DocumentUtil::draw(this, m_document, clip, m_selections);
        return;
    }
    // As the document draws its paragraphs.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(MPalette::instance(this)->qpalette().color(QPalette::Text));
    for (const std::unique_ptr<QTextLayout>& layout : m_paragraphs) {
        if (layout->boundingRect().translated(layout->position()).intersects(clip))
            layout->draw(&painter, QPointF(0, 0), {}, clip);
    }
}

void TextMessageContentWidget::changeEvent(QEvent* event)
{
    if (m_document != nullptr) {
        if (DocumentUtil::followChange(event, m_document, this, DocumentUtil::ParagraphDirection::FromText))
            updateDocumentContent();
    } else if (event->type() == QEvent::FontChange) {
        // Each paragraph takes its direction from its text, whatever the widget's.
        updateDocumentContent();
    }
    QWidget::changeEvent(event);
}

QString TextMessageContentWidget::plainText() const
{
    if (isEmpty())
        return QString();
    // Without a document the text is its paragraphs, nothing in it replaced.
    if (m_document == nullptr)
        return m_item.content;
    QTextCursor cursor(m_document);
    cursor.select(QTextCursor::Document);
    return EmoticonUtils::extractRecoveredEmoticonsPlainText(cursor);
}

QString TextMessageContentWidget::selection() const
{
    QString text;
    for (const QAbstractTextDocumentLayout::Selection& selection : m_selections)
        text += EmoticonUtils::extractRecoveredEmoticonsPlainText(selection.cursor);
    return text;
}

void TextMessageContentWidget::setSelection(const QTextCursor& cursor)
{
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = cursor;
    m_selections = { selection };
    updateDocumentSelections();
    update();
}

void TextMessageContentWidget::select(const QRect& rect)
{
    m_selections.clear();
    if (isEmpty())
        return;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const int first = layout->hitTest(rect.topLeft(), Qt::FuzzyHit);
    const int last = layout->hitTest(rect.bottomRight(), Qt::FuzzyHit);
    if (first == -1 || last == -1) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    setSelection(cursor);
}

void TextMessageContentWidget::select(const QPoint& point, QTextCursor::SelectionType type)
{
    m_selections.clear();
    if (isEmpty())
        return;
    const int position = document()->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (position == -1) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    cursor.select(type);
    setSelection(cursor);
}

void TextMessageContentWidget::deselect()
{
    m_selections.clear();
    update();
}

QString TextMessageContentWidget::anchorAt(const QPoint& point) const
{
    // A line drawn without a document has no link.
    if (m_document == nullptr || m_document->isEmpty())
        return QString();
    return m_document->documentLayout()->anchorAt(point);
}

QString TextMessageContentWidget::imageNameAt(const QPoint& point) const
{
    if (m_document == nullptr || m_document->isEmpty())
        return QString();
    return m_document->documentLayout()->imageAt(point);
}

QImage TextMessageContentWidget::imageAt(const QPoint& point) const
{
    const QString name = imageNameAt(point);
    if (name.isEmpty() || !QUrl(name).isValid())
        return QImage();
    return OutsideTextDocument::image(m_document, name);
}

TextMessageContentWidgetMouseEngine::TextMessageContentWidgetMouseEngine(TextMessageContentWidget* contentWidget)
    : QObject(contentWidget)
    , m_contentWidget(contentWidget)
{
    contentWidget->setMouseTracking(true);
    contentWidget->installEventFilter(this);
}

bool TextMessageContentWidgetMouseEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_contentWidget || m_contentWidget->isEmpty())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        const bool overTarget = !m_contentWidget->anchorAt(point).isEmpty() || !m_contentWidget->imageAt(point).isNull();
        m_contentWidget->setCursor(overTarget ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    }
    case QEvent::Leave:
        m_contentWidget->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() != Qt::LeftButton)
            break;
        const QPoint point = mouseEvent->position().toPoint();
        const QString anchor = m_contentWidget->anchorAt(point);
        if (!anchor.isEmpty()) {
            LinkOpener::open(QUrl(anchor));
            break;
        }
        const QImage image = m_contentWidget->imageAt(point);
        if (!image.isNull())
            showImage(image);
        break;
    }
    default:
        break;
    }
    return false;
}

void TextMessageContentWidgetMouseEngine::showImage(const QImage& image) const
{
    auto* viewer = new ImageViewWidget(image, nullptr);
    viewer->setObjectName(QStringLiteral("imageViewWidget"));
    OverlayWidget::showNeatly(viewer, m_contentWidget->window());
    for (QWidget* ancestor = viewer->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            overlay->setCloseOnClickOnDimmedArea(true);
            break;
        }
    }
}

} // namespace text_message_pane_impl
