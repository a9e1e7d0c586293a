/*
 * Shows the row that opens under a title: a two-line preview and a line of link-like buttons.
 * Insert, Send and Copy leave as signals of the tree, Update goes out through the view context,
 * and Delete opens a confirmation dialog. The current room decides whether Insert and Send are
 * enabled and which button takes the row's focus. The widget filters its buttons' events to move
 * the focus among them and back to the tree.
 */
#include "canned_responses_view/src/impl/contenttreeitemwidget.h"

#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"
#include "canned_responses_view/src/impl/cannedresponsesindentations.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "model_core/room.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

namespace canned_responses_view_impl {

ContentTreeItemWidgetText::ContentTreeItemWidgetText(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContentTreeItemWidgetText"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

// The tooltip is made from the text as given, with its line feeds, while m_text loses them. A line
// feed in the result of shownText is therefore the one it puts between the two lines.
void ContentTreeItemWidgetText::setText(const QString& text)
{
    m_text = text;
    m_text.remove(QLatin1Char('\n'));
    setToolTip(ToolTipText::plain(text, OutsideText::LongestText));
    update();
}

// Lays out at most two lines to find where the first one breaks, then elides all that follows to
// one width. If 12 of 30 characters fit on the first line, the result is characters 0 to 11, a
// line feed, and the text from 12 on, elided.
QString ContentTreeItemWidgetText::shownText() const
{
    if (m_text.isEmpty())
        return QString();
    QTextLayout layout(m_text, font());
    QTextOption option;
    // Breaks inside a word too long for the line, such as a web address, instead of letting it run
    // past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The width decides how many characters the first line takes, so it must be set before the
    // second line is created.
    first.setLineWidth(width());
    // Invalid when the first line took the whole text.
    QTextLine second = layout.createLine();
    if (second.isValid())
        second.setLineWidth(width());
    layout.endLayout();
    const QFontMetrics metrics(font());
    if (!second.isValid())
        return metrics.elidedText(m_text, Qt::ElideRight, width());
    return m_text.mid(first.textStart(), first.textLength()) + QLatin1Char('\n')
        + metrics.elidedText(m_text.mid(second.textStart()), Qt::ElideRight, width());
}

// The hint asks for almost no width, so a long text never widens the row; the expanding size
// policy gives it the space there is. Only the height counts.
QSize ContentTreeItemWidgetText::sizeHint() const
{
    const DpiInfo dpi(this);
    return QSize(dpi.dipToLogicalX(1), dpi.dipToLogicalY(HeightInDip));
}

QSize ContentTreeItemWidgetText::minimumSizeHint() const
{
    return sizeHint();
}

void ContentTreeItemWidgetText::paintEvent(QPaintEvent*)
{
    // Worked out anew at each paint, so the break and the elision follow the current width.
    const QString shown = shownText();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(MPalette::instance(this)->qpalette().color(QPalette::PlaceholderText));
    // No word-wrap flag is passed, so the text breaks only at the line feed from shownText.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// One style serves all these buttons and is never deleted. It has no fields, as each method reads
// the state from the button it is given.
ContentTreeItemWidgetButtonStyle* ContentTreeItemWidgetButtonStyle::global()
{
    static ContentTreeItemWidgetButtonStyle* style = new ContentTreeItemWidgetButtonStyle;
    return style;
}

QFont ContentTreeItemWidgetButtonStyle::font(const MButton* button) const
{
    QFont font = button->font();
    // A disabled button is not underlined, even under the pointer.
    font.setUnderline(button->isEnabled() && (button->underMouse() || button->hasFocus()));
    return font;
}

QColor ContentTreeItemWidgetButtonStyle::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::instance(button);
    return palette->highlightClickable(palette->link, button->isEnabled(), button->underMouse(), button->isDown());
}

QColor ContentTreeItemWidgetButtonStyle::bgColor(const MButton*) const
{
    return Qt::transparent;
}

// With no padding the button captions start at the same left edge as the preview above them.
QMargins ContentTreeItemWidgetButtonStyle::paddingInDip() const
{
    return QMargins();
}

double ContentTreeItemWidgetButtonStyle::borderRadiusInDip() const
{
    return 0;
}

// The controls must exist before layoutControls places them. The response is copied into the
// widget, so a change of the pool does not reach a row already built.
ContentTreeItemWidget::ContentTreeItemWidget(ViewContext* viewContext, const CannedResponse& cannedResponse, ContentTreeItem* row)
    : QWidget(row->treeWidget())
    , m_viewContext(viewContext)
    , m_cannedResponse(cannedResponse)
    , m_row(row)
{
    setObjectName(QStringLiteral("ContentTreeItemWidget"));
    setFocusPolicy(Qt::NoFocus);
    createControls();
    layoutControls();
    connect(viewContext, &ViewContext::currentRoomChanged, this, &ContentTreeItemWidget::updateButtonsState);
}

MButton* ContentTreeItemWidget::createButton(const QString& text, const char* objectName)
{
    auto* button = new MButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setStyle(ContentTreeItemWidgetButtonStyle::global());
    // Tab focus only: a click on a button does not take the keyboard focus. The arrow keys still
    // work, because setFocus ignores the policy.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    return button;
}

void ContentTreeItemWidget::createControls()
{
    m_text = new ContentTreeItemWidgetText(this);
    m_insertButton = createButton(TrCommon::insert(), "InsertButton");
    m_sendButton = createButton(TrCommon::send(), "SendButton");
    m_copyButton = createButton(TrCommon::copy(), "CopyButton");
    // Update and Delete are made together or not at all, so a check of m_updateButton covers both.
    if (m_cannedResponse.m_ownerType == CannedResponseOwnerType::OperatorOwner) {
        m_updateButton = createButton(TrCommon::update(), "UpdateButton");
        m_deleteButton = createButton(TrCommon::del(), "DeleteButton");
        connect(m_updateButton, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onUpdateButtonClicked);
        connect(m_deleteButton, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onDeleteButtonClicked);
    }
    m_text->setText(m_cannedResponse.m_text);
    updateButtonsState();
    // Each lambda keeps its own copy of the text, so the reference passed with the signal does not
    // point into this widget.
    const QString text = m_cannedResponse.m_text;
    connect(m_insertButton, &QAbstractButton::clicked, this, [this, text] { Q_EMIT tree()->insertCannedResponseTextRequested(text); });
    connect(m_sendButton, &QAbstractButton::clicked, this, [this, text] { Q_EMIT tree()->sendCannedResponseTextRequested(text); });
    connect(m_copyButton, &QAbstractButton::clicked, this, [this, text] { Q_EMIT tree()->copyCannedResponseTextRequested(text); });
}

void ContentTreeItemWidget::layoutControls()
{
    const DpiInfo dpi(this);
    const CannedResponsesIndentations sizes(dpi);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Leaves room for one indentation per parent with a gap between neighbours. With a left margin
    // of 10, an indentation of 16, a gap of 6 and three parents this is 10 + 22 * 3 - 6 = 70.
    layout->setContentsMargins(sizes.rowMargins.left() + (sizes.indentation + sizes.gap) * m_row->parentCount() - sizes.gap, 0, 0, 0);

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textRow->addWidget(m_text);
    layout->addLayout(textRow);

    auto* buttonsWidget = new QWidget(this);
    buttonsWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* buttonsRow = new QHBoxLayout(buttonsWidget);
    buttonsRow->setContentsMargins(0, 0, 0, 0);
    buttonsRow->setSpacing(dpi.dipToLogicalX(16));
    buttonsRow->setSizeConstraint(QLayout::SetFixedSize);
    buttonsRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Adding a button to this layout moves it from this widget to buttonsWidget as its parent. The
    // event filter stays installed.
    for (MButton* button : buttons())
        buttonsRow->addWidget(button);
    layout->addWidget(buttonsWidget);
}

// Asks the row and not parentWidget(), which would be the viewport once QTreeWidget has taken this
// widget as an item widget. The cast requires the row to be in a CannedResponsesTreeView.
CannedResponsesTreeView* ContentTreeItemWidget::tree() const
{
    return static_cast<CannedResponsesTreeView*>(m_row->treeWidget());
}

// This order is both the order on screen and the order the arrow keys follow.
QList<MButton*> ContentTreeItemWidget::buttons() const
{
    QList<MButton*> list { m_insertButton, m_sendButton, m_copyButton };
    if (m_updateButton != nullptr)
        list << m_updateButton << m_deleteButton;
    return list;
}

void ContentTreeItemWidget::updateButtonsState()
{
    const Room* room = m_viewContext->currentRoom();
    const bool talks = room != nullptr && room->roomRelationType.m_value == RoomRelationType::Talker;
    // A disabled widget can't take the focus, so the proxy is Copy, which is never disabled here,
    // whenever Insert is.
    setFocusProxy(talks ? m_insertButton : m_copyButton);
    m_insertButton->setEnabled(talks);
    m_sendButton->setEnabled(talks);
}

// Returning true keeps a handled key from the button and from Qt's own focus handling; other
// events pass through.
bool ContentTreeItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QList<MButton*> all = buttons();
    const int index = all.indexOf(static_cast<MButton*>(watched));
    if (index < 0)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Right) {
            all.at((index + 1) % all.size())->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key == Qt::Key_Left) {
            // Adding the size before subtracting keeps the index from going negative: with three
            // buttons, 0 leads to (0 + 3 - 1) % 3 = 2.
            all.at((index + all.size() - 1) % all.size())->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            CannedResponsesTreeView* view = tree();
            view->setFocus(Qt::OtherFocusReason);
            // Counted from this content row, so Up leads to its title. At the end of the tree
            // there is no next row and the current one stays.
            QTreeWidgetItem* next = key == Qt::Key_Up ? view->itemAbove(m_row) : view->itemBelow(m_row);
            if (next != nullptr)
                view->setCurrentItem(next);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
        // The application already names the new focus widget when FocusOut arrives. If it isn't
        // one of these buttons, the tree takes the focus. The moves above use another reason and
        // so don't come here.
        if (!all.contains(qobject_cast<MButton*>(QApplication::focusWidget())))
            tree()->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void ContentTreeItemWidget::onUpdateButtonClicked()
{
    if (MainWindowActions* actions = m_viewContext->mainWindowActions())
        actions->showCannedResponsesAction()->trigger();
    else
        qCritical() << "mainWindowActions == nullptr";
    // Emitted after the action has been triggered, and also when there are no main window actions.
    Q_EMIT m_viewContext->updateCannedResponseRequested(m_cannedResponse.m_idHash);
}

void ContentTreeItemWidget::onDeleteButtonClicked()
{
    // The dialog is hosted by the top-level window and gets only the response's id, so it doesn't
    // refer to this row, which a rebuild of the tree deletes.
    QWidget* host = window();
    OverlayWidget::showNeatly(new CannedResponseDeleteConfirmDialog(m_viewContext, m_cannedResponse.m_idHash, host), host);
}

} // namespace canned_responses_view_impl
