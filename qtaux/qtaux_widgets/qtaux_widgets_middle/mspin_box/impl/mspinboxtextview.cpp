/*
 * Shows the spin box's value as text and turns typed digits into a new value. The line edit stays
 * read-only until startEditing() empties it; finishEditing() then parses and clamps the text and
 * hands the number to MSpinBox::setValue, while cancelEditing() puts the old text back. setValue
 * calls back into this view, so both clear m_editing before they do anything else. Key presses
 * left ignored here travel on to the parent spin box, which handles Up and Down.
 */
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxtextview.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace mspinbox_impl {

namespace {

/// Room left beside the text, in pixels.
constexpr int TextSlack = 5;
// The most pixels updateSize() adds to the width, and separately to the height, in one call.
constexpr int MaximumGrowth = 256;

} // namespace

MSpinBoxTextView::MSpinBoxTextView(MSpinBox* spinBox)
    : MLineEdit(spinBox)
    , m_spinBox(spinBox)
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &MSpinBoxTextView::updateSize);
    connect(MPalette::instance(this), &MPalette::changed, this, &MSpinBoxTextView::updateColors);
    refresh();
}

void MSpinBoxTextView::refresh()
{
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    m_editing = false;
    setText(m_spinBox->textFromValue(m_spinBox->value()));
    updateColors();
    updateSize();
}

void MSpinBoxTextView::startEditing()
{
    // The spin box keeps its value while digits are typed, and MSpinBox::setValue ends editing, so
    // a second call during editing, as from a double click, empties the text but records the same
    // value.
    m_valueAtStart = m_spinBox->value();
    setReadOnly(false);
    clear();
    m_editing = true;
}

void MSpinBoxTextView::finishEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    setReadOnly(true);
    const QString typed = text();
    int value = m_valueAtStart;
    // toInt also fails for a number too large for an int, which then counts as no number. In a
    // range of 10 to 50, a typed 7 becomes 10, and empty text brings back the value from the
    // start.
    if (!typed.isEmpty()) {
        bool ok = false;
        const int number = typed.toInt(&ok, 10);
        if (ok)
            value = number;
    }
    value = std::clamp(value, m_spinBox->minimum(), m_spinBox->maximum());
    // The text is set here because setValue returns without refreshing when the value is
    // unchanged: 05 typed over a value of 5 must still end up as 5.
    setText(m_spinBox->textFromValue(value));
    m_spinBox->setValue(value);
}

void MSpinBoxTextView::cancelEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    setReadOnly(true);
    setText(m_spinBox->textFromValue(m_valueAtStart));
}

bool MSpinBoxTextView::canType() const
{
    return !m_spinBox->isReadOnly() && m_spinBox->isEditable();
}

int MSpinBoxTextView::maximumLength() const
{
    // The minus sign counts too: 0 to 99 allows 2 characters, -100 to 5 allows 4.
    return int(std::max(QString::number(m_spinBox->minimum()).size(), QString::number(m_spinBox->maximum()).size()));
}

void MSpinBoxTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (canType())
        startEditing();
}

void MSpinBoxTextView::keyPressEvent(QKeyEvent* event)
{
    // Key events arrive accepted, so this lets unhandled keys reach the spin box; the branches
    // that use a key accept it again.
    event->ignore();
    if (m_spinBox->isReadOnly())
        return;
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (!m_spinBox->isEditable())
            return;
        event->accept();
        // The first digit replaces the shown value instead of extending it: 7 typed on 42 gives 7.
        if (!m_editing) {
            startEditing();
            setText(event->text());
            return;
        }
        QString typed = text();
        const int at = cursorPosition();
        // The candidate is built aside and dropped when too long, so a third digit in a range of 0
        // to 99 changes nothing. setText moves the cursor to the end, hence the explicit position:
        // 5 typed after the 1 of 12 gives 152 with the cursor behind the 5.
        typed.insert(at, event->text());
        if (typed.size() <= maximumLength()) {
            setText(typed);
            setCursorPosition(at + int(event->text().size()));
        }
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!m_spinBox->isEditable())
            return;
        event->accept();
        // Outside editing there is no cursor to delete at, so the whole value is emptied.
        if (!m_editing)
            startEditing();
        else if (key == Qt::Key_Backspace)
            backspace();
        else
            del();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MLineEdit::keyPressEvent(event);
        // Set after the base class has handled the key, which may change the flag itself. Outside
        // editing the arrow keys pass on to the parent.
        event->setAccepted(m_editing && m_spinBox->isEditable());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // Applied before the focus moves; the focus-out that follows calls finishEditing() again
        // and finds nothing to do.
        finishEditing();
        focusNextChild();
        return;
    case Qt::Key_Escape:
        event->accept();
        cancelEditing();
        return;
    default:
        return;
    }
}

void MSpinBoxTextView::focusInEvent(QFocusEvent* event)
{
    MLineEdit::focusInEvent(event);
    updateColors();
}

void MSpinBoxTextView::focusOutEvent(QFocusEvent* event)
{
    MLineEdit::focusOutEvent(event);
    finishEditing();
    updateColors();
}

void MSpinBoxTextView::showEvent(QShowEvent* event)
{
    // A subclass's textFromValue is not reachable while the spin box is built.
    if (!m_editing)
        refresh();
    MLineEdit::showEvent(event);
}

void MSpinBoxTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting without showing anything suppresses the line edit's standard menu and keeps the
    // event from the parent.
    event->accept();
}

void MSpinBoxTextView::changeEvent(QEvent* event)
{
    MLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateSize();
}

void MSpinBoxTextView::updateColors()
{
    QPalette colors = MPalette::instance(this)->qpalette();
    colors.setBrush(QPalette::All, QPalette::Base, Qt::transparent);
    // A selection gets no background, and with focus its text has the same accent colour as the
    // rest.
    colors.setBrush(QPalette::All, QPalette::Highlight, Qt::transparent);
    // The focused value is drawn in the accent colour, as text reads it: the link's.
    if (hasFocus()) {
        const QColor accent = MPalette::instance(this)->link;
        colors.setBrush(QPalette::All, QPalette::Text, accent);
        colors.setBrush(QPalette::All, QPalette::HighlightedText, accent);
    }
    setPalette(colors);
}

void MSpinBoxTextView::updateSize()
{
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(text());
    const int lineHeight = metrics.height();
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style takes its own margins off this rectangle, so it is widened pixel by pixel until
    // the contents fit. For an advance of 14 the contents need 19; a style that takes 4 pixels in
    // all ends at a width of 23.
    option.rect = QRect(0, 0, advance + TextSlack, lineHeight);
    const auto contents = [&] { return style()->subElementRect(QStyle::SE_LineEditContents, &option, this); };
    // Bounded: a style whose contents never grow must not hang us.
    for (int i = 0; i < MaximumGrowth && contents().width() < advance + TextSlack; ++i)
        option.rect.setWidth(option.rect.width() + 1);
    for (int i = 0; i < MaximumGrowth && contents().height() < lineHeight; ++i)
        option.rect.setHeight(option.rect.height() + 1);
    // expandedTo takes the larger width and height separately, so going from 10 to 9 leaves the
    // field, and the buttons beside it, in place.
    const QSize largest = m_largestSize.expandedTo(option.rect.size());
    if (largest == m_largestSize)
        return;
    m_largestSize = largest;
    setFixedSize(largest);
}

} // namespace mspinbox_impl
