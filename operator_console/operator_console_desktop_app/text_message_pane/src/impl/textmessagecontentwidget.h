#pragma once

#include "text_message_pane/src/impl/textmessageitem.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QList>
#include <QTextCursor>
#include <QTextOption>
#include <QWidget>

#include <memory>
#include <vector>

class QTextDocument;
class QTextLayout;
class ViewContext;

namespace text_message_pane_impl {

/// The body of one message in its bubble: the text (plain for people, HTML for
/// system and file lines), the translation under a rule, emoticons as
/// pictures, links, fitted images and the selected ranges. A person's plain
/// line without links, emoticons or translation, most of a busy room, is laid
/// out and drawn without a text document, in the document's own lines; the
/// document is made when something needs it (a selection).
class TextMessageContentWidget : public QWidget
{
    Q_OBJECT

public:
    TextMessageContentWidget(qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent);
    ~TextMessageContentWidget() override;

    /// The width the bubble allows.
    void setTextWidth(double width);

    QString plainText() const;
    bool isEmpty() const;
    QString selection() const;
    bool hasSelection() const { return !m_selections.isEmpty(); }
    void select(const QRect& rect);
    void select(const QPoint& point, QTextCursor::SelectionType type);
    void deselect();
    QString anchorAt(const QPoint& point) const;
    QImage imageAt(const QPoint& point) const;

    void updateDocumentContent();
    void updateDocumentAnchors();
    void updateDocumentSelections();
    void updateDocumentImages();
    void updateDocumentContentTranslation();
    int documentImagesMaximumWidth() const;

    /// An image of `imageSize` pixels fitted into the text width and half the
    /// viewport's height (the whole image height when no viewport is known),
    /// aspect kept, in logical pixels of the device pixel ratio.
    static QSize fittedImageSize(const QSize& imageSize, double textWidth, const QSize& viewportSize, double devicePixelRatio);

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    const TextMessageItem& item() const { return m_item; }
    /// The text document of the content, made and laid out at the current
    /// width when first asked for by a line drawn without one.
    QTextDocument* document() const;
    /// Whether the content is drawn from its document.
    bool usesDocument() const { return m_document != nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void updateDocument();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Whether a document would draw nothing more than the lines of the text.
    static bool isLightContent(const TextMessageItem& item);
    void createDocument();
    /// The paragraphs of a line drawn without a document, shaped in the widget's font.
    void fillLightText();
    /// Lays the paragraphs out as the document does at that width (-1: unwrapped).
    void layOutLightText(double width);
    /// At the width the bubble allows; unless forced, only when that width changed.
    void layOutDocument(bool force);
    /// More text than some thirty lines of a bubble: unwrapped, far wider than
    /// any bubble. Such a text is laid out only at the width the bubble allows
    /// (awaitsWidth() until then), not first unwrapped as a short one is to
    /// measure it, which took another shaping of all of it.
    bool isLong() const;
    bool awaitsWidth() const;
    /// Whether wrapped lines stay as laid out at the width the bubble allows,
    /// the bubble as wide as the widest: every paragraph runs left to right
    /// from the left edge, so that a narrower width that keeps the lines moves
    /// none of them.
    bool keepsLines() const;
    /// Gives the document the wrap mode and tab stops of the lines, which lays
    /// it out again when they change.
    void setDocumentLineOption();
    void setSelection(const QTextCursor& cursor);
    QString imageNameAt(const QPoint& point) const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageItem m_item;
    QTextOption::WrapMode m_wrapMode;
    /// The mode of the lines as laid out at the width the bubble allows.
    QTextOption::WrapMode m_lineWrapMode;
    /// The distance between tab stops in those lines.
    double m_tabStopDistance;
    QTextDocument* m_document = nullptr; // Owned (child); null while drawn without one.
    /// One layout per paragraph while there is no document.
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    QSizeF m_lightSize;
    double m_lightIdealWidth = 0;
    QObject* m_mouseEngine; // Owned (child).
    double m_textWidth = -1;
    /// The width the bubble last allowed, and the widest the content was then.
    double m_requestedTextWidth = -1;
    double m_requestedLimit = -1;
    double m_naturalWidth = 0;
    bool m_hasBothDirections = false; // Paragraphs run in both directions.
    /// The width the document was last laid out for (before fitting it to its text).
    double m_laidOutWidth = -1;
    /// The widest of the document's lines where it keeps them (keepsLines()), -1 otherwise.
    double m_keptLinesWidth = -1;
    QList<QAbstractTextDocumentLayout::Selection> m_selections;
};

/// Pointing hand over links and images; a left click on a link opens it
/// through the console's one link opener, on an image shows it over the
/// window. Consumes nothing, so presses and
/// context menus reach the bubble and the column.
class TextMessageContentWidgetMouseEngine : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageContentWidgetMouseEngine(TextMessageContentWidget* contentWidget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showImage(const QImage& image) const;

    TextMessageContentWidget* m_contentWidget; // Not owned: the parent.
};

} // namespace text_message_pane_impl
