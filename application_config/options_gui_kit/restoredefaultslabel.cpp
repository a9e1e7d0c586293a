/*
 * Keeps a clickable label in the top right corner of an options page and reserves its height in
 * the page's top margin. The constructor grows the margin and places the label, the event filter
 * places it again when the page is resized, and the destructor takes the height off.
 */
#include "options_gui_kit/restoredefaultslabel.h"

#include "options_gui_kit/impl/msg.h"
#include "options_gui_kit/optionspage.h"
#include "qtaux_gui/dpiinfo.h"

#include <QEvent>

using options_gui_kit_impl::Msg;

RestoreDefaultsLabel::RestoreDefaultsLabel(OptionsPage* page)
    : MLabel(Msg::restoreDefaults(), page)
    , m_page(page)
{
    setObjectName(QStringLiteral("restoreDefaultsLabel"));
    setToolTip(Msg::restoreDefaultsToolTip());
    setClickable(true);
    // Not wrapped in a load: the defaults count as the operator's edits.
    connect(this, &MLabel::clicked, page, [page] { page->load(true); });
    growPageTopMargin(minimumSizeHint().height());
    page->installEventFilter(this);
    place();
}

RestoreDefaultsLabel::~RestoreDefaultsLabel()
{
    growPageTopMargin(-minimumSizeHint().height());
}

bool RestoreDefaultsLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && event->type() == QEvent::Resize)
        place();
    // The page still has to handle its own events.
    return false;
}

void RestoreDefaultsLabel::place()
{
    const int offset = DpiInfo(m_page).dipToLogicalX(4);
    const QSize size = minimumSizeHint();
    // With a page 400 wide, an offset of 4 and no right margin, the right edge is 396; a label 50
    // wide then starts at 346.
    const int right = m_page->width() - offset - contentsMargins().right();
    setGeometry(right - size.width(), offset, size.width(), size.height());
    raise();
}

void RestoreDefaultsLabel::growPageTopMargin(int delta)
{
    QMargins margins = m_page->contentsMargins();
    margins.setTop(margins.top() + delta);
    m_page->setContentsMargins(margins);
}
