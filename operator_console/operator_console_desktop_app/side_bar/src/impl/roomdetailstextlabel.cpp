#include "side_bar/src/impl/roomdetailstextlabel.h"

#include "qtaux_widgets_base/outsiderichtext.h"
#include "side_bar/src/impl/msg.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTextFrame>

#include <memory>

namespace side_bar_impl {

RoomDetailsTextLabel::RoomDetailsTextLabel(QWidget* parent)
    : QTextBrowser(parent)
{
    // Clicked links go through the one helper, never straight to the desktop.
    OutsideRichText::refuseResources(this);
    LinkOpener::routeLinksOf(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // A visitor's word longer than the pane is broken, not allowed to widen it.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    auto* copy = new QShortcut(QKeySequence::Copy, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &QTextEdit::copy);
    connect(document(), &QTextDocument::contentsChanged, this, &RoomDetailsTextLabel::onContentsChanged);
    connect(MPalette::instance(this), &MPalette::changed, this, &RoomDetailsTextLabel::updateAppearance);
    updateAppearance();
}

QSize RoomDetailsTextLabel::sizeHint() const
{
    if (width() < 0 || height() < 0)
        return QSize(0, 0);
    const QSizeF size = document()->documentLayout()->documentSize();
    return QSize(qRound(size.width()), qRound(size.height()));
}

QSize RoomDetailsTextLabel::minimumSizeHint() const
{
    return sizeHint();
}

void RoomDetailsTextLabel::translateStandardMenu(QMenu* menu)
{
    // The text before a tab; the shortcut after it is left as the toolkit wrote
    // it, and is missing when a shortcut of the window already claims the keys.
    struct Wording
    {
        QString standard;
        QString replaced;
        const QString& (*translated)();
    };
    static const Wording wordings[] = {
        { QStringLiteral("&Copy"), QStringLiteral("Copy"), &Msg::copy },
        { QStringLiteral("Copy &Link Location"), QStringLiteral("Copy &Link Location"), &Msg::copy_link },
        { QStringLiteral("Select All"), QStringLiteral("Select All"), &Msg::select_all },
    };
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString head = tab < 0 ? text : text.left(tab);
        for (const Wording& wording : wordings) {
            if (head != wording.standard)
                continue;
            text.replace(0, head.size(), QString(head).replace(wording.replaced, wording.translated()));
            action->setText(text);
            break;
        }
    }
}

void RoomDetailsTextLabel::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!menu) {
        QTextBrowser::contextMenuEvent(event);
        return;
    }
    translateStandardMenu(menu.get());
    menu->exec(event->globalPos());
}

void RoomDetailsTextLabel::onContentsChanged()
{
    // The document's margin spaces the rows; at the sides it would set the
    // text off the edge that the icons, fields and trees of the side bar
    // start at. Every new text brings a new root frame with the margin.
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() != 0 || format.rightMargin() != 0) {
        format.setLeftMargin(0);
        format.setRightMargin(0);
        root->setFrameFormat(format);
    }
    updateGeometry();
}

bool RoomDetailsTextLabel::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        updateGeometry();
    return QTextBrowser::viewportEvent(event);
}

void RoomDetailsTextLabel::updateAppearance()
{
    QPalette palette = MPalette::instance(this)->qpalette();
    palette.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(palette);
}

} // namespace side_bar_impl
