/*
 * Supplies the building blocks a menu is filled with: the section card, the horizontal action bar,
 * the paragraph and the title. A section takes over the widgets given to it and stacks them in a
 * vertical layout, then paints the dividing lines itself from the rows' geometry. The bar does the
 * same for its columns, so the rows know nothing of the lines between them.
 */
#include "qtaux_widgets_middle/mmenu/impl/mmenuimpl.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mmenu/actionwidget.h"

#include <QAction>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace mmenu_impl {

namespace {

constexpr int SectionMinimumWidthInDip = 140;

/// One device pixel of the painter's device, as a length in logical pixels.
double devicePixel(const QWidget* widget)
{
    // At a device pixel ratio of 2 this is 0.5, which keeps a hairline one physical pixel thick.
    return 1.0 / widget->devicePixelRatioF();
}

} // namespace

QColor hairlineColor(const QWidget* widget)
{
    return MPalette::instance(widget)->isDark() ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x18);
}

MMenuSection::MMenuSection(QWidget* parent)
    : PopupBoxSection(parent)
{
    setMinimumWidth(DpiInfo(this).dipToLogicalX(SectionMinimumWidthInDip));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void MMenuSection::addWidget(QWidget* widget)
{
    // A negative index makes the box layout append.
    insertWidget(-1, widget);
}

void MMenuSection::insertWidget(int index, QWidget* widget)
{
    auto* rows = qobject_cast<QVBoxLayout*>(layout());
    if (rows == nullptr) {
        qCritical() << "QVBoxLayout expected";
        return;
    }
    // Reparenting hides a widget; one shown or hidden on purpose keeps that.
    const bool explicitShowHide = widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Read before setParent, which hides the widget and would overwrite the answer.
    const bool hidden = widget->isHidden();
    widget->setParent(this);
    // Lets a widget already in this section be moved without being listed twice; the index then
    // counts the rows without it.
    rows->removeWidget(widget);
    rows->insertWidget(index, widget);
    // The row of an invisible action was hidden by ActionWidget::adjust and stays hidden here. A
    // widget without an explicit state is shown along with the section.
    if (explicitShowHide)
        widget->setHidden(hidden);
}

void MMenuSection::paintEvent(QPaintEvent* event)
{
    // The card is painted first, so that the lines lie on top of it.
    PopupBoxSection::paintEvent(event);
    const QColor color = hairlineColor(this);
    const double pixel = devicePixel(this);
    QPainter painter(this);
    for (int i = 0; i < layout()->count(); ++i) {
        QWidget* row = layout()->itemAt(i)->widget();
        // A hidden row takes no space in the layout, and its old geometry must not leave a line
        // behind.
        if (row == nullptr || !row->isVisible())
            continue;
        const QRect r = row->geometry();
        const auto* actionRow = qobject_cast<ActionWidget*>(row);
        // A separator row is filled over its full height; another row gets one device pixel along
        // its top edge.
        if (actionRow != nullptr && actionRow->action() != nullptr && actionRow->action()->isSeparator())
            painter.fillRect(r, color);
        else
            painter.fillRect(QRectF(r.left(), r.top(), r.width(), pixel), color);
    }
}

MMenuActionBar::MMenuActionBar(const QList<QAction*>& actions, QWidget* parent)
    : QWidget(parent)
{
    QList<QAction*> ordered = actions;
    // Stable, so each group keeps the caller's order: a destructive Delete followed by Open and
    // Save becomes Open, Save, Delete.
    std::stable_partition(ordered.begin(), ordered.end(), [](const QAction* action) { return !MAction::isDestructive(action); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QAction* action : std::as_const(ordered)) {
        auto* row = new ActionWidget(action, this);
        row->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        layout->addWidget(row);
        m_rows.append(row);
    }
}

void MMenuActionBar::paintEvent(QPaintEvent*)
{
    const QColor color = hairlineColor(this);
    const double pixel = devicePixel(this);
    QPainter painter(this);
    for (const ActionWidget* row : std::as_const(m_rows)) {
        const QRect r = row->geometry();
        // The line lies inside the right edge: for a row at 0, 100 wide, at ratio 2 it starts at
        // 99.5 and is 0.5 wide.
        painter.fillRect(QRectF(r.left() + r.width() - pixel, r.top(), pixel, r.height()), color);
    }
}

MMenuTextWidget::MMenuTextWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
{
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_label);
    applyTextColor();
    // The style sheet holds the colour as fixed text, so it is written again when the palette
    // changes.
    connect(MPalette::instance(this), &MPalette::changed, this, &MMenuTextWidget::applyTextColor);
}

QSize MMenuTextWidget::sizeHint() const
{
    // Asks for no more than the minimum, so a long paragraph wraps instead of setting the menu's
    // width.
    return minimumSizeHint();
}

void MMenuTextWidget::applyTextColor()
{
    const QString color = MPalette::instance(this)->text(0).name(QColor::HexArgb);
    // The colour is written as #AARRGGBB, a form Qt style sheets read with its alpha.
    m_label->setStyleSheet(QStringLiteral("QLabel {color: ") + color + QStringLiteral(";}"));
}

MMenuTitleWidget::MMenuTitleWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(text, this))
{
    setObjectName(QStringLiteral("MMenuTitleWidget"));
    m_label->setTextElidingEnabled(true);
    m_label->setTextContrastLevel(1);
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_label);
}

} // namespace mmenu_impl
