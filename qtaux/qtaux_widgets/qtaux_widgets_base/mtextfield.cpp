/*
 * Wraps a QLineEdit or a QTextEdit in a labelled field and draws validation feedback around it.
 * Each text change is validated, and the outcome goes to an overlay, which paints either the
 * asterisk of an empty required field or a ring, and hands the message to a support bar. The bar
 * rebuilds its label and signals from the event loop; the overlay then measures it, resizes itself
 * and tells the field how much bottom margin to keep. Colours come from the MPalette found for the
 * widget, so the field looks it up again on show and restyles when it changes.
 */
#include "qtaux_widgets_base/mtextfield.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_core_middle/abstractinputvalidator.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_gui/typography.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace {

constexpr int SpacingInDip = 3;
constexpr int OverlayMarginInDip = 2;
constexpr int SupportBarMarginInDip = 3;
// Out of 255: about a quarter of the message's colour goes into the ring, the rest is background.
constexpr int RingAlpha = 64;
// The contrast of text on its background (WCAG AA).
constexpr double TextContrastRatio = 4.5;

} // namespace

MTextField::MTextField(QWidget* parent)
    : MTextField(LineEditor, parent)
{ }

// The order matters: the editor must exist before followPalette() styles it and layOut() places
// it, and the overlay comes last because it installs its filter on the finished editor. Nothing
// here changes the text, so the handlers connected on the way do not run before there is an
// overlay for them to update.
MTextField::MTextField(EditorType editorType, QWidget* parent)
    : QWidget(parent)
{
    if (editorType == LineEditor)
        m_editor = new QLineEdit(this);
    else
        m_editor = new QTextEdit(this);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    m_editor->setFont(FontUtil::combineFontFamilies(Typography::global()->textEditFont(nullptr), Typography::global()->emojiFont()));
    // The hints are added to those the editor already has. Sensitive data asks input methods not
    // to keep what is typed; a line editor also turns off automatic capitals and word prediction,
    // which would alter or guess at exact input.
    if (QLineEdit* line = lineEdit())
        line->setInputMethodHints(line->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    else
        m_editor->setInputMethodHints(m_editor->inputMethodHints() | Qt::ImhSensitiveData);
    followPalette();
    setFocusProxy(m_editor);

    // Only a line editor reports returnPressed; in a QTextEdit the return key starts a new line.
    if (QLineEdit* line = lineEdit()) {
        connect(line, &QLineEdit::textChanged, this, &MTextField::onEditorTextChanged);
        connect(line, &QLineEdit::returnPressed, this, &MTextField::returnPressed);
    } else {
        connect(textEdit(), &QTextEdit::textChanged, this, &MTextField::onEditorTextChanged);
    }
    connect(m_editor, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& position) { createContextMenu(m_editor->mapToGlobal(position)); });
    if (QTextEdit* text = textEdit()) {
        // Each bar must get the text edit as its parent: MScrollBar filters the resize events of a
        // parent scroll area to stretch the viewport under the bars.
        text->setVerticalScrollBar(new MScrollBar(Qt::Vertical, text));
        text->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, text));
        text->setLineWrapMode(QTextEdit::NoWrap);
    }
    layOut();
    if (parent == nullptr)
        qCritical() << "MTextField needs a parent widget";
    m_overlay = new MTextFieldOverlay(this, parent != nullptr ? parent : this);
}

MTextField::~MTextField()
{
    // The validator's farewell must not reach a field half gone.
    if (m_validator) {
        disconnect(m_validator, nullptr, this, nullptr);
        delete m_validator.data();
    }
    // In the field's parent the overlay is a sibling and would outlive the field, so it is deleted
    // here. When the field itself is its parent, Qt deletes it with the other children.
    if (m_overlay->parent() != this)
        delete m_overlay;
}

QLineEdit* MTextField::lineEdit() const
{
    return qobject_cast<QLineEdit*>(m_editor);
}

QTextEdit* MTextField::textEdit() const
{
    return qobject_cast<QTextEdit*>(m_editor);
}

// Null until setLabelText() is first called.
MLabel* MTextField::label() const
{
    return m_label.data();
}

InfoButton* MTextField::infoButton() const
{
    return m_infoButton.data();
}

QString MTextField::text() const
{
    if (QLineEdit* line = lineEdit())
        return line->text();
    return textEdit()->toPlainText();
}

// A changed text makes the editor emit its own textChanged, so text set by code is validated and
// announced along the same path as typed text.
void MTextField::setText(const QString& text)
{
    if (QLineEdit* line = lineEdit())
        line->setText(text);
    else
        textEdit()->setPlainText(text);
}

void MTextField::selectAll()
{
    if (QLineEdit* line = lineEdit())
        line->selectAll();
    else
        textEdit()->selectAll();
}

void MTextField::setEchoMode(QLineEdit::EchoMode mode)
{
    if (QLineEdit* line = lineEdit())
        line->setEchoMode(mode);
}

void MTextField::setLabelText(const QString& text)
{
    // Only the first call creates the label and needs a new layout; later ones replace its text in
    // place.
    if (m_label) {
        m_label->setText(text);
        return;
    }
    m_label = new MLabel(this);
    m_label->setTextContrastLevel(1);
    m_label->setTextElidingEnabled(true);
    m_label->setText(text);
    layOut();
}

void MTextField::setInfoText(const QString& text)
{
    // The new button takes over m_infoButton before the old one goes, and the layout is rebuilt
    // last, so layOut() places only the new one.
    InfoButton* previous = m_infoButton.data();
    m_infoButton = new InfoButton(text, this);
    delete previous;
    layOut();
}

void MTextField::setInputValidator(AbstractInputValidator* validator)
{
    // Must be read before the delete: m_validator is a QPointer and becomes null as soon as its
    // validator is gone.
    const bool removed = m_validator && validator == nullptr;
    // Deleting the old validator emits destroyed, which also removes the information button made
    // from its requirements. That leaves m_infoButton null, so the next validator can bring a
    // button of its own, while a button set through setInfoText() stays and keeps the requirements
    // from being shown.
    delete m_validator.data();
    m_validator = validator;
    if (validator != nullptr) {
        validator->setParent(this);
        if (!m_infoButton) {
            const QString requirements = validator->requirements();
            if (!requirements.isEmpty()) {
                setInfoText(requirements);
                // The lambda holds this one button, not whatever m_infoButton points to later. If
                // setInfoText() replaces the button meanwhile, the pointer turns null and the
                // replacement survives the validator.
                QPointer<InfoButton> button = m_infoButton;
                connect(validator, &QObject::destroyed, this, [button] { delete button.data(); });
            }
        }
    }
    // Without a validator nothing is wrong with the text any more.
    if (removed)
        m_overlay->setSupportingText(QString(), QColor());
    updateMarkerAndMessage();
}

// Validates the current text afresh on each call instead of reading what the overlay shows,
// because an empty required field shows its asterisk without a message. Without a validator any
// text is valid.
bool MTextField::isTextValid() const
{
    return !m_validator || m_validator->validate(text()).isValid();
}

void MTextField::copyFullTextOrSelectionToClipboard()
{
    QGuiApplication::clipboard()->setText(hasSelection() ? selectedText() : text());
}

bool MTextField::isReadOnly() const
{
    if (QLineEdit* line = lineEdit())
        return line->isReadOnly();
    return textEdit()->isReadOnly();
}

bool MTextField::hasSelection() const
{
    if (QLineEdit* line = lineEdit())
        return line->hasSelectedText();
    return textEdit()->textCursor().hasSelection();
}

QString MTextField::selectedText() const
{
    if (QLineEdit* line = lineEdit())
        return line->selectedText();
    // Goes through the document fragment because QTextCursor::selectedText() separates paragraphs
    // with U+2029. Here they come as line breaks, as in text(), so the two can be compared and
    // copied alike.
    return textEdit()->textCursor().selection().toPlainText();
}

// Builds a fresh menu for each request; which actions are enabled is decided once, from the state
// of the editor and the clipboard at this moment. popup() returns at once, so the menu deletes
// itself when it closes.
void MTextField::createContextMenu(const QPoint& globalPos)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    MPalette* palette = MPalette::instance(this);
    // A menu is a window of its own, so it is given the field's palette explicitly. The watcher is
    // a child of the menu and goes with it.
    new MPaletteWatcher(palette, menu);
    QLineEdit* line = lineEdit();
    QTextEdit* edit = textEdit();
    const bool readOnly = isReadOnly();
    // In any echo mode but Normal, cut and copy are disabled, so the menu does not put hidden
    // characters on the clipboard.
    const bool masked = line != nullptr && line->echoMode() != QLineEdit::Normal;
    const QString all = text();
    const auto add = [menu, palette](const QString& text, QKeySequence::StandardKey key, const SvgIcon& glyph, bool enabled) {
        QAction* action = menu->addAction(glyph.toIcon(palette), text);
        action->setShortcut(key);
        action->setEnabled(enabled);
        return action;
    };
    if (!readOnly) {
        const bool undo = line != nullptr ? line->isUndoAvailable() : edit->document()->isUndoAvailable();
        const bool redo = line != nullptr ? line->isRedoAvailable() : edit->document()->isRedoAvailable();
        QAction* undoAction = add(TrCommon::undo(), QKeySequence::Undo, Glyphs::undo(), undo);
        QAction* redoAction = add(TrCommon::redo(), QKeySequence::Redo, Glyphs::redo(), redo);
        if (line != nullptr) {
            connect(undoAction, &QAction::triggered, line, &QLineEdit::undo);
            connect(redoAction, &QAction::triggered, line, &QLineEdit::redo);
        } else {
            connect(undoAction, &QAction::triggered, edit, &QTextEdit::undo);
            connect(redoAction, &QAction::triggered, edit, &QTextEdit::redo);
        }
        menu->addSeparator();
        QAction* cut = add(TrCommon::cut(), QKeySequence::Cut, Glyphs::cut(), !masked && hasSelection());
        if (line != nullptr)
            connect(cut, &QAction::triggered, line, &QLineEdit::cut);
        else
            connect(cut, &QAction::triggered, edit, &QTextEdit::cut);
    }
    QAction* copy = add(
        TrCommon::copy(), QKeySequence::Copy, hasSelection() ? Glyphs::copySelection() : Glyphs::copyText(), !masked && !all.isEmpty());
    connect(copy, &QAction::triggered, this, &MTextField::copyFullTextOrSelectionToClipboard);
    if (!readOnly) {
        QAction* paste = add(TrCommon::paste(), QKeySequence::Paste, Glyphs::paste(), !QGuiApplication::clipboard()->text().isEmpty());
        if (line != nullptr)
            connect(paste, &QAction::triggered, line, &QLineEdit::paste);
        else
            connect(paste, &QAction::triggered, edit, &QTextEdit::paste);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    // With the text "abc", a selection of "ab" leaves the action enabled and a selection of "abc"
    // disables it, as does an empty text.
    const bool everythingSelected = hasSelection() && selectedText() == all;
    QAction* selectAll = add(TrCommon::selectAll(), QKeySequence::SelectAll, Glyphs::selectAll(), !all.isEmpty() && !everythingSelected);
    connect(selectAll, &QAction::triggered, this, &MTextField::selectAll);
    menu->popup(globalPos);
}

void MTextField::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // An overlay that is a sibling does not follow the field's visibility by itself; one that is
    // the field's child does.
    if (m_overlay != nullptr && m_overlay->parent() != this)
        m_overlay->setVisible(visible);
}

// A field is often made before its dialog joins a window with a palette of
// its own: the palette is looked up again whenever the field is shown.
void MTextField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followPalette();
}

// Returns early when the palette is unchanged, so that repeated show events neither restyle the
// editor nor connect applyStyle() a second time. In the constructor m_palette is still null, so
// the first call applies the style. A former palette that has been destroyed reads as null too,
// and Qt has already dropped its connection.
void MTextField::followPalette()
{
    MPalette* palette = MPalette::instance(this);
    if (palette == m_palette)
        return;
    if (m_palette)
        disconnect(m_palette, &MPalette::changed, this, &MTextField::applyStyle);
    m_palette = palette;
    connect(palette, &MPalette::changed, this, &MTextField::applyStyle);
    applyStyle();
}

void MTextField::applyStyle()
{
    const QPalette palette = MPalette::instance(this)->qpalette();
    if (QLineEdit* line = lineEdit()) {
        line->setBackgroundRole(QPalette::Base);
        line->setPalette(palette);
    } else {
        QTextEdit* edit = textEdit();
        edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // The text area of a QTextEdit is painted by its viewport, so role and palette are set
        // there and not on the frame.
        edit->viewport()->setAutoFillBackground(true);
        edit->viewport()->setBackgroundRole(QPalette::Base);
        edit->viewport()->setPalette(palette);
        edit->viewport()->update();
    }
    m_editor->style()->polish(m_editor);
}

// Rebuilds the grid from whatever parts exist. The old layout must go first, since Qt refuses a
// second one on the same widget; deleting it leaves the widgets alive. With a caption or a button
// the editor takes row 1 across both columns, otherwise row 0. The bottom margin repeats
// m_messageRoom, so a message on show keeps its room.
void MTextField::layOut()
{
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignVCenter);
    grid->setContentsMargins(0, 0, 0, m_messageRoom);
    grid->setSpacing(DpiInfo(this).dipToLogicalX(SpacingInDip));
    if (m_label) {
        auto* labelRow = new QHBoxLayout;
        labelRow->setContentsMargins(0, 0, 0, 0);
        labelRow->addWidget(m_label);
        grid->addLayout(labelRow, 0, 0, Qt::AlignBottom);
    }
    if (m_infoButton)
        grid->addWidget(m_infoButton, 0, 1);
    auto* editorRow = new QHBoxLayout;
    editorRow->setContentsMargins(0, 0, 0, 0);
    editorRow->addWidget(m_editor);
    grid->addLayout(editorRow, m_label || m_infoButton ? 1 : 0, 0, 1, 2);
}

void MTextField::setMessageRoom(int height)
{
    // Ends the loop between field and overlay: a new margin can move or resize the widgets the
    // overlay watches, which brings adjustGeometry() back here with the same height.
    if (height == m_messageRoom)
        return;
    m_messageRoom = height;
    // What stands below the field moves down instead of under the message.
    if (layout() != nullptr)
        layout()->setContentsMargins(0, 0, 0, height);
}

void MTextField::onEditorTextChanged()
{
    // The marker and message are brought up to date first, so receivers of textChanged find the
    // overlay matching the text.
    updateMarkerAndMessage();
    Q_EMIT textChanged(text());
}

void MTextField::updateMarkerAndMessage()
{
    const QString current = text();
    // A validator with a minimum length other than zero makes the field required. With a minimum
    // of 8, an empty text shows the asterisk and no message; "abc" shows no asterisk, and whatever
    // message the validator returns.
    const bool asterisk = m_validator && m_validator->minLength() != 0 && current.isEmpty();
    m_overlay->setAsteriskDrawn(asterisk);
    if (!m_validator) {
        // setAsteriskDrawn() does not repaint. This branch asks for it here; the others get it
        // from setSupportingText().
        m_overlay->update();
        return;
    }
    const InputValidationResult result = m_validator->validate(current);
    if (asterisk || result.message().isEmpty())
        m_overlay->setSupportingText(QString(), QColor());
    else
        m_overlay->setSupportingText(result.message(), QColor::fromString(result.color()));
}

// The overlay lies above the editor, so it lets mouse events through and takes no focus. It
// filters the field, its parent and the editor because a move or resize of any of them can shift
// the editor within the overlay's parent. The bar's first signal is deferred to the event loop, so
// it finds the connection made at the end and triggers the first adjustGeometry().
MTextFieldOverlay::MTextFieldOverlay(MTextField* field, QWidget* parent)
    : QWidget(parent)
    , m_field(field)
    , m_supportBar(new MTextFieldSupportBar(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(this);
    if (parent != field)
        parent->installEventFilter(this);
    field->editor()->installEventFilter(this);
    // A rejected text says why whether or not its editor has focus: with two
    // wrong fields, one reason would always be hidden.
    m_supportBar->setCollapsed(false);
    connect(m_supportBar, &MTextFieldSupportBar::heightForWidthChanged, this, &MTextFieldOverlay::adjustGeometry);
}

void MTextFieldOverlay::setAsteriskDrawn(bool drawn)
{
    m_asteriskDrawn = drawn;
}

void MTextFieldOverlay::setSupportingText(const QString& text, const QColor& color)
{
    // An invalid colour means no ring. A message can still come with one, if the validator's
    // colour string cannot be parsed; the bar then uses the normal text colour.
    if (color.isValid()) {
        const MPalette* palette = MPalette::instance(this);
        QColor tint = color;
        tint.setAlpha(RingAlpha);
        m_ringColor = ColorUtil::combineColors(palette->isDark() ? palette->bg(1) : palette->bg(0), tint);
    } else {
        m_ringColor = QColor();
    }
    // The message lies on the ring's band.
    m_supportBar->setSupportingText(text, color, m_ringColor);
    update();
}

// Covers the editor with a margin m on each side and the message height h below. For an editor of
// 200 by 30 at (10, 20), with m = 2 and h = 18, the overlay is 204 by 52 at (8, 18), the bar
// starts at y = 34 within it, and the field keeps a room of 20. Without a message h is 0 and so is
// the room, the margin included.
void MTextFieldOverlay::adjustGeometry()
{
    if (!m_field)
        return;
    QWidget* editor = m_field->editor();
    QWidget* host = parentWidget();
    const QRect e(host == m_field.data() ? editor->pos() : editor->mapTo(host, QPoint(0, 0)), editor->size());
    const int m = DpiInfo(this).dipToLogicalX(OverlayMarginInDip);
    const int h = m_supportBar->heightForWidth(e.width());
    setGeometry(QRect(QPoint(e.left() - m, e.top() - m), QPoint(e.right() + m, e.bottom() + m + h)));
    m_supportBar->setGeometry(0, height() - h, width(), h);
    m_field->setMessageRoom(h > 0 ? h + m : 0);
}

bool MTextFieldOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Raised again on focus changes, so that a sibling stacked above in the meantime does not
        // cover the decorations.
        if (watched == m_field->editor())
            raise();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        adjustGeometry();
        raise();
        break;
    default:
        break;
    }
    return false;
}

// Renders in device pixels, as high as the editor font's capitals: a cap height of 9 at a ratio of
// 2 gives an image of 18 by 18 pixels. Setting the ratio at the end makes it draw at 9 logical
// units again, without blur.
QImage MTextFieldOverlay::createAsteriskImage() const
{
    const double ratio = devicePixelRatioF();
    const int side = qtaux_gui_impl::roundHalfAwayFromZero(QFontMetricsF(m_field->editor()->font()).capHeight() * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the filter changes the pixels of the same image.
        QPainter painter(&image);
        QSvgRenderer renderer(Glyphs::asterisk().data());
        renderer.render(&painter, QRectF(image.rect()));
    }
    // The red of error texts, which reads on every surface of the palette.
    HslFilter(0, 0, 0, MPalette::instance(this)->errorText).apply(&image);
    image.setDevicePixelRatio(ratio);
    return image;
}

void MTextFieldOverlay::paintEvent(QPaintEvent*)
{
    if (!m_field)
        return;
    QWidget* editor = m_field->editor();
    // Mapped through global coordinates, because the overlay is not an ancestor of the editor.
    const QRect e(mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))), editor->size());
    QPainter painter(this);
    if (m_asteriskDrawn) {
        const QImage image = createAsteriskImage();
        const double a = image.width() / image.devicePixelRatio();
        // Centres the asterisk vertically and leaves the same gap to the right edge as to the top.
        // With an overlay 204 wide, the editor at top 2 with height 30 and an asterisk of 10, y is
        // 12 and x is 204 - 10 - 12 = 182.
        const int y = int(e.top() + (e.height() - a) / 2);
        const int x = int(width() - a - y);
        painter.drawImage(QPoint(x, y), image);
        return;
    }
    if (!m_ringColor.isValid())
        return;
    // Four strips frame the editor and leave its own area unpainted. QRect's right and bottom are
    // inclusive, hence the + 1. The right strip reuses l as its width because the margins are
    // equal, and the last strip reaches down to the overlay's edge, behind the message.
    const int t = e.top();
    const int b = e.bottom();
    const int l = e.left();
    const int r = e.right();
    painter.fillRect(QRect(0, 0, width(), t), m_ringColor);
    painter.fillRect(QRect(0, 0, l, b + 1), m_ringColor);
    painter.fillRect(QRect(r + 1, 0, l, b + 1), m_ringColor);
    painter.fillRect(QRect(0, b + 1, width(), height() - b - 1), m_ringColor);
}

MTextFieldSupportBar::MTextFieldSupportBar(QWidget* parent)
    : QWidget(parent)
{ }

void MTextFieldSupportBar::setSupportingText(const QString& text, const QColor& color, const QColor& surface)
{
    m_text = text;
    m_color = color;
    m_surface = surface;
    refresh();
}

void MTextFieldSupportBar::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    refresh();
}

// Rebuilds the content from the stored text, colours and collapsed state. The old label and layout
// are deleted first, so with no text or while collapsed the bar is left without a layout and
// heightForWidth() gives 0.
void MTextFieldSupportBar::refresh()
{
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete layout();
    if (!m_text.isEmpty() && !m_collapsed) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(DpiInfo(this).dipToLogicalMargins(SupportBarMarginInDip));
        const MPalette* palette = MPalette::instance(this);
        QColor color = palette->text(0);
        if (m_color.isValid()) {
            // First shifts the colour away from the background: darker(120) divides its HSV value
            // by 1.2, taking 240 to 200, and lighter(120) multiplies it by 1.2. The contrast step
            // then works against the ring's colour, or the window's when there is no ring.
            color = palette->isDark() ? m_color.lighter(120) : m_color.darker(120);
            const QColor surface = m_surface.isValid() ? m_surface : palette->qpalette().color(QPalette::Window);
            color = ColorUtil::withContrast(color, surface, TextContrastRatio);
        }
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        // Rich text serves only to colour the message, so the message is escaped and its own
        // markup shows as written. Both arguments go into one arg() call, which keeps a "%1"
        // inside the message from being replaced.
        label->setText(QStringLiteral("<span style=\"color: %1\">%2</span>").arg(color.name(), m_text.toHtmlEscaped()));
        column->addWidget(label);
        // A new child widget counts as hidden until it is shown, and a layout reserves no height
        // for hidden widgets.
        label->show();
    }
    // Once the layout has settled, the overlay fits itself to the new height.
    QTimer::singleShot(0, this, &MTextFieldSupportBar::heightForWidthChanged);
}

// QWidget answers -1 when no layout can give a height for the width. The fallback is the minimum
// size hint, which is -1 for a bar without a layout; the clamp turns that into 0, so an absent
// message takes no room.
int MTextFieldSupportBar::heightForWidth(int width) const
{
    const int height = QWidget::heightForWidth(width);
    if (height != -1)
        return height;
    return std::max(minimumSizeHint().height(), 0);
}

bool MTextFieldSupportBar::hasHeightForWidth() const
{
    return true;
}
