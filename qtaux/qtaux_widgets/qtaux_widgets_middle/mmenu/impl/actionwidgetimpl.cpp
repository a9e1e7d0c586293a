/*
 * Draws the two parts of an action row. The icon keeps no picture: it builds one from the action,
 * the palette and its own enabled state at each paint, and the row asks the same function whether
 * the icon is blank. The label instead stores text, colour and font, so refresh must run whenever
 * the action or the palette changes.
 */
#include "qtaux_widgets_middle/mmenu/impl/actionwidgetimpl.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mcheckboxicondrawer.h"
#include "qtaux_widgets_base/popupbox.h"

#include <QAction>
#include <QPainter>

namespace action_widget_impl {

namespace {

constexpr int IconSideInDip = 16;

} // namespace

ActionWidgetIcon::ActionWidgetIcon(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
{
    setFixedSize(DpiInfo(this).dipToLogicalSize(IconSideInDip));
    // The overload is named because QWidget::update also has versions that take a region.
    connect(action, &QAction::changed, this, qOverload<>(&QWidget::update));
}

QImage ActionWidgetIcon::image() const
{
    const QAction* action = m_action.data();
    if (action == nullptr)
        return QImage();
    MPalette* palette = MPalette::instance(this);
    // A checkable action shows its check state here, even if it has an icon of its own.
    if (action->isCheckable()) {
        MCheckBoxIconDrawer drawer;
        drawer.size = size();
        drawer.devicePixelRatio = devicePixelRatioF();
        drawer.palette = palette;
        drawer.checked = action->isChecked();
        drawer.enabled = isEnabled();
        return drawer.drawRadioButton();
    }
    QImage image = MAction::createIconImage(action, size(), devicePixelRatioF());
    // A null image makes isBlank true, and ActionWidget::adjust then hides the icon in centred
    // rows.
    if (image.isNull())
        return image;
    // Line art takes the text colour; coloured pictures keep their colours.
    if (!isEnabled())
        HslFilter(0, 0, 0, palette->text(3)).apply(&image);
    else if (image.isGrayscale())
        HslFilter(0, 0, 0, palette->text(0)).apply(&image);
    return image;
}

void ActionWidgetIcon::paintEvent(QPaintEvent*)
{
    const QImage picture = image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

ActionWidgetLabel::ActionWidgetLabel(QAction* action, QWidget* parent)
    : MLabel(parent)
    , m_action(action)
{
    connect(action, &QAction::changed, this, &ActionWidgetLabel::refresh);
    // The colour set by refresh is a fixed value taken from the palette, so a palette change has
    // to compute it anew.
    connect(MPalette::instance(this), &MPalette::changed, this, &ActionWidgetLabel::refresh);
    refresh();
}

QColor ActionWidgetLabel::destructiveColor(const MPalette* palette)
{
    const QColor red = palette->isDark() ? QColor(0xFF, 0, 0) : QColor(0xD0, 0, 0);
    // The red is chosen by the palette's darkness first, then adjusted to a contrast of 4.5
    // against the surface the row stands on.
    return ColorUtil::withContrast(red, PopupBoxSection::surface(palette), 4.5);
}

void ActionWidgetLabel::refresh()
{
    const QAction* action = m_action.data();
    // A palette change can arrive after the action is destroyed and before the row is deleted.
    if (action == nullptr)
        return;
    // As a menu shows an action's text: without the mnemonic marks, "&&" as one "&".
    setText(StringUtil::withoutMnemonics(action->text()));
    const MPalette* palette = MPalette::instance(this);
    // The proposed answer of a box stands out as a default button does: in
    // the selection's blue, read on the box, and bold.
    const bool isDefault = MAction::isDefault(action) && !MAction::isDestructive(action);
    // Destructive wins over default: an action that is both is red and not bold.
    QColor color = palette->qpalette().color(QPalette::Text);
    if (MAction::isDestructive(action))
        color = destructiveColor(palette);
    else if (isDefault)
        color = ColorUtil::withContrast(
            palette->qpalette().color(QPalette::Active, QPalette::Highlight), PopupBoxSection::surface(palette), 4.5);
    setTextColor(color);
    QFont bold = font();
    // Set in both directions, so that an action which stops being the default loses its bold type.
    bold.setBold(isDefault);
    setFont(bold);
    setTextElidingEnabled(true);
    if (!action->isEnabled())
        setTextContrastLevel(5);
}

} // namespace action_widget_impl
