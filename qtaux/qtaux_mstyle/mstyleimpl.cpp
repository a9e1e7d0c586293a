#include "qtaux_mstyle/mstyleimpl.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_mstyle/navigationdrawers.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

using qtaux_gui_impl::roundHalfAwayFromZero;

namespace mstyle_impl {

namespace {

constexpr int ScrollBarSliderMinInDip = 24;
constexpr int TabRightButtonInsetInDip = 5;
constexpr int ArrowIconSideInDip = 32;
// Around the text of a list's row (a list widget: the options' event list).
constexpr int ListRowPaddingInDip = 4;
// Between a framed text field's border and its text, on either side.
constexpr int LineEditPaddingInDip = 4;

bool isListWidget(const QWidget* widget)
{
    return qobject_cast<const QListWidget*>(widget) != nullptr;
}

// A field with a frame of its own, not the editor inside a spin box or combo box.
bool isFramedLineEdit(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame != nullptr && frame->lineWidth > 0;
}

DpiInfo dpiInfoOf(const QWidget* widget)
{
    return widget != nullptr ? DpiInfo(widget) : DpiInfo();
}

// A dip length in the widget's logical pixels; unconverted without a widget.
int converted(int dip, const QWidget* widget)
{
    return widget != nullptr ? DpiInfo(widget).dipToLogicalX(dip) : dip;
}

bool isMini(const QWidget* widget)
{
    return widget != nullptr && widget->testAttribute(Qt::WA_MacMiniSize);
}

bool isSmall(const QWidget* widget)
{
    return widget != nullptr && widget->testAttribute(Qt::WA_MacSmallSize);
}

bool isToolkitScrollBar(const QStyleOption* option, const QWidget* widget)
{
    return qobject_cast<const MScrollBar*>(widget) != nullptr && qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr;
}

// Every scroll bar has the toolkit's look, whoever made it.
bool isScrollBar(const QStyleOption* option, const QWidget* widget)
{
    return qobject_cast<const QScrollBar*>(widget) != nullptr && qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr;
}

QPixmap arrowIconPixmap(const QImage& glyph, const QColor& glyphColor, const QColor& background)
{
    QImage canvas(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(glyph.devicePixelRatio());
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(0, 0), HslFilter(0, 0, 0, glyphColor).apply(glyph));
    painter.end();
    return QPixmap::fromImage(canvas);
}

// A message box's glyph is drawn in the text colour of the palette it has
// when its icon is set, often before it knows its window's mode (a box made
// without a parent takes the application's): the glyph is drawn again once
// the box is polished (shown) and whenever its colours change.
class MessageBoxGlyphKeeper : public QObject
{
public:
    using QObject::QObject;

    static void redraw(QMessageBox* box)
    {
        if (box->icon() != QMessageBox::NoIcon)
            box->setIcon(box->icon());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                redraw(box);
        }
        return false;
    }
};

} // namespace

MStyleImpl::MStyleImpl(QStyle* base)
    : MStyle(base)
    , m_drawers(baseStyle())
    , m_messageBoxGlyphs(new MessageBoxGlyphKeeper(this))
{ }

MStyleImpl::~MStyleImpl() = default;

void MStyleImpl::polish(QWidget* widget)
{
    // No native focus ring anywhere: focus is drawn by the toolkit itself.
    widget->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A window over another one (a message box, a dialog, a menu) takes the
    // colours of the window it belongs to, as a child widget does, unless it
    // has colours of its own: Qt gives windows the application's.
    if (widget->isWindow() && widget->parentWidget() != nullptr && !widget->testAttribute(Qt::WA_SetPalette)
        && !widget->testAttribute(Qt::WA_WindowPropagation)) {
        widget->setAttribute(Qt::WA_WindowPropagation);
        widget->setPalette(QPalette());
    }
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        MessageBoxGlyphKeeper::redraw(box);
        box->installEventFilter(m_messageBoxGlyphs);
    }
    // Qt's own boxes say "OK" where the console's say its shared word: one
    // spelling in every window of a language.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const auto* buttonBox = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
        if (buttonBox != nullptr && buttonBox->standardButton(button) == QDialogButtonBox::Ok)
            button->setText(TrCommon::ok());
    }
    QProxyStyle::polish(widget);
}

void MStyleImpl::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (StyleDrawer* drawer = m_drawers.findWhoCanDrawPrimitive(element)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        drawer->drawPrimitive(element, option, painter, widget);
        painter->restore();
        return;
    }
    switch (element) {
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        drawArrow(element, option, painter, widget);
        return;
    case PE_PanelButtonBevel: {
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush fill = option->palette.brush(QPalette::Current, QPalette::Button);
        qDrawShadePanel(painter, option->rect, option->palette, sunken, 0, &fill);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void MStyleImpl::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    StyleDrawer* drawer = m_drawers.findWhoCanDrawControl(element);
    if (drawer == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawer->drawControl(element, option, painter, widget);
    painter->restore();
}

void MStyleImpl::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    StyleDrawer* drawer = m_drawers.findWhoCanDrawComplexControl(control);
    if (drawer == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawer->drawComplexControl(control, option, painter, widget);
    painter->restore();
}

void MStyleImpl::drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const SvgIcon* glyph = &Glyphs::arrowUp();
    if (element == PE_IndicatorArrowDown) {
        glyph = &Glyphs::arrowDown();
    } else if (element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight) {
        // Left and right follow the layout direction.
        const bool leftToRight = option->direction != Qt::RightToLeft;
        const bool left = (element == PE_IndicatorArrowLeft) == leftToRight;
        glyph = left ? &Glyphs::arrowLeft() : &Glyphs::arrowRight();
    }
    const MPalette* palette = MPalette::instance(widget);
    QColor color = palette->text(5);
    if (option->state.testFlag(State_Enabled))
        color = option->state & (State_Sunken | State_MouseOver) ? palette->text(0) : palette->text(1);
    const QRect& r = option->rect;
    const int side = std::min(r.width(), r.height());
    const double ratio = dpiInfoOf(widget).devicePixelRatio;
    const int deviceSide = roundHalfAwayFromZero(side * ratio);
    QImage image = glyph->toImage(QSize(deviceSide, deviceSide), Qt::IgnoreAspectRatio);
    image.setDevicePixelRatio(ratio);
    HslFilter(0, 0, 0, color).apply(&image);
    painter->drawImage(QPointF(r.left() + (r.width() - side) * 0.5, r.top() + (r.height() - side) * 0.5), image);
}

int MStyleImpl::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Slider_PageSetButtons:
        return Qt::MiddleButton;
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_LineEdit_PasswordCharacter:
        // A text-sized bullet: the toolkit's large black circle fills the
        // field's line from edge to edge.
        return 0x2022;
    case SH_Menu_SupportsSections:
        // A separator with a text is drawn as the title of a section.
        return 1;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        // Buttons of message and button boxes are words, as the toolkit's own are.
        return 0;
    case SH_Table_GridLineColor:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            const QWidget* owner = item->widget != nullptr ? item->widget : widget;
            // The palette's translucent line as it shows over the table's base,
            // where the grid lies between the cells: the same pixels, drawn
            // opaque. A translucent line as tall as the table is blended by the
            // raster engine in its thread pool, which a live table wakes for
            // every column of every paint.
            return int(ColorUtil::combineColors(item->palette.color(QPalette::Base), MPalette::instance(owner)->gridLine).rgba());
        }
        break;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int MStyleImpl::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        // The toolkit's bar is exactly as thick as its widget; every other bar is as thin.
        if (isToolkitScrollBar(option, widget)) {
            const auto* slider = static_cast<const QStyleOptionSlider*>(option);
            return slider->orientation == Qt::Vertical ? option->rect.width() : option->rect.height();
        }
        return converted(MScrollBar::ThicknessInDip, widget);
    case PM_ScrollBarSliderMin:
        if (qobject_cast<const QScrollBar*>(widget) != nullptr)
            return converted(ScrollBarSliderMinInDip, widget);
        break;
    case PM_SliderThickness:
        return converted(isMini(widget) ? 3 : 4, widget);
    case PM_SliderControlThickness:
        return converted(isMini(widget) ? 14 : isSmall(widget) ? 17 : 21, widget);
    case PM_SliderLength:
        return converted(32, widget);
    case PM_SliderTickmarkOffset:
        return 0;
    case PM_SliderSpaceAvailable: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider == nullptr)
            return converted(4, widget);
        const DpiInfo dpiInfo = dpiInfoOf(widget);
        int handleInDip = 0;
        if (slider->tickPosition != QSlider::NoTicks)
            handleInDip = isMini(widget) ? 7 : 9;
        else if (widget != nullptr)
            handleInDip = dpiInfo.logicalToDipX(pixelMetric(PM_SliderControlThickness, option, widget));
        else
            handleInDip = pixelMetric(PM_SliderControlThickness, option, widget);
        const int available = dpiInfo.logicalToDipX(option->rect.width()) - handleInDip;
        if (available == -1)
            break;
        return converted(available, widget);
    }
    case PM_SubMenuOverlap:
        return converted(2, widget);
    case PM_MenuPanelWidth:
        // Room for the menu's edge, which sets it apart from the window under it.
        return converted(1, widget);
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MStyleImpl::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize, const QWidget* widget) const
{
    switch (type) {
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const auto kind = item->menuItemType;
            if (kind == QStyleOptionMenuItem::Normal || kind == QStyleOptionMenuItem::DefaultItem || kind == QStyleOptionMenuItem::SubMenu
                || (kind == QStyleOptionMenuItem::Separator && !item->text.isEmpty()))
                return MenuDrawer::sizeFromContents(item, contentsSize, widget);
        }
        break;
    case CT_MenuBarItem:
        return contentsSize.grownBy(dpiInfoOf(widget).dipToLogicalMargins(8, 2));
    case CT_LineEdit:
        if (isFramedLineEdit(option)) {
            const int padding = dpiInfoOf(widget).dipToLogicalX(LineEditPaddingInDip);
            return QProxyStyle::sizeFromContents(type, option, contentsSize, widget) + QSize(2 * padding, 0);
        }
        break;
    case CT_PushButton: {
        // A button of Qt's boxes keeps the toolkit button's room beside its
        // text, also where the text is longer than the base style's minimum
        // width ("Open Profile Manager" beside "Close").
        QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button == nullptr || button->features.testFlag(QStyleOptionButton::Flat))
            return size;
        const QMargins padding = dpiInfoOf(widget).dipToLogical(MButtonStyleBase::global()->paddingInDip());
        return size.expandedTo(QSize(contentsSize.width() + padding.left() + padding.right(), 0));
    }
    case CT_ItemViewItem:
        // A list's rows leave room around their text instead of touching each other.
        if (isListWidget(widget)) {
            const QMargins padding = dpiInfoOf(widget).dipToLogicalMargins(ListRowPaddingInDip, ListRowPaddingInDip);
            return QProxyStyle::sizeFromContents(type, option, contentsSize, widget).grownBy(padding);
        }
        break;
    case CT_Slider:
        if (qobject_cast<const QSlider*>(widget) != nullptr) {
            const int thickness = pixelMetric(PM_SliderControlThickness, option, widget);
            return QProxyStyle::sizeFromContents(type, option, contentsSize, widget).expandedTo(QSize(thickness, thickness));
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QRect MStyleImpl::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_ScrollBar && isScrollBar(option, widget)) {
        // No first and last buttons; the thumb spans the bar's thickness.
        if (subControl == SC_ScrollBarFirst || subControl == SC_ScrollBarLast)
            return QRect();
        if (subControl == SC_ScrollBarSlider) {
            QRect r = QProxyStyle::subControlRect(control, option, subControl, widget);
            if (r.right() < r.left() || r.bottom() < r.top())
                return r;
            if (static_cast<const QStyleOptionSlider*>(option)->orientation == Qt::Vertical) {
                r.setLeft(option->rect.left());
                r.setRight(option->rect.right());
            } else {
                r.setTop(option->rect.top());
                r.setBottom(option->rect.bottom());
            }
            return r;
        }
    }
    if (control == CC_Slider)
        return sliderSubControlRect(option, subControl, widget);
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect MStyleImpl::sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (slider == nullptr)
        return QRect();
    const int t = pixelMetric(PM_SliderControlThickness, option, widget);
    const int g = pixelMetric(PM_SliderThickness, option, widget);
    const QRect& r = option->rect;
    const int w = r.width();
    const int h = r.height();
    const bool horizontal = slider->orientation == Qt::Horizontal;
    switch (subControl) {
    case SC_SliderTickmarks:
        return horizontal ? QRect(QPoint(r.left(), r.top() + half(h - t)), QPoint(r.right(), r.bottom() - half(h - t)))
                          : QRect(QPoint(r.left() + half(w - t), r.top()), QPoint(r.right() - half(w - t), r.bottom()));
    case SC_SliderHandle: {
        int length = t;
        if (slider->tickPosition != QSlider::NoTicks)
            length = converted(isMini(widget) ? 7 : 9, widget);
        // The value, not the position, places the handle.
        const int span = (horizontal ? w : h) - length;
        const int offset = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderValue, span, slider->upsideDown);
        return horizontal ? QRect(r.left() + offset, r.top() + half(h - t), length, t)
                          : QRect(r.left() + half(w - t), r.top() + offset, t, length);
    }
    case SC_SliderGroove:
        return horizontal ? QRect(r.left(), r.top() + half(h - g), w, g) : QRect(r.left() + half(w - g), r.top(), g, h);
    default:
        return QProxyStyle::subControlRect(CC_Slider, option, subControl, widget);
    }
}

QStyle::SubControl MStyleImpl::hitTestComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, const QPoint& point, const QWidget* widget) const
{
    if (control != CC_Slider)
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    for (SubControl subControl : { SC_SliderHandle, SC_SliderGroove, SC_SliderTickmarks }) {
        if (subControlRect(control, option, subControl, widget).contains(point))
            return subControl;
    }
    return SC_None;
}

QRect MStyleImpl::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_SliderLayoutItem)
        return option->rect;
    if (element == SE_LineEditContents) {
        QRect contents = QProxyStyle::subElementRect(element, option, widget);
        if (isFramedLineEdit(option)) {
            const int padding = dpiInfoOf(widget).dipToLogicalX(LineEditPaddingInDip);
            contents.adjust(padding, 0, -padding, 0);
        }
        return contents;
    }
    if (element == SE_ItemViewItemText && isListWidget(widget)) {
        const int padding = dpiInfoOf(widget).dipToLogicalX(ListRowPaddingInDip);
        QRect text = QProxyStyle::subElementRect(element, option, widget);
        text.setLeft(text.left() + padding);
        return text;
    }
    if (element == SE_TabBarTabRightButton) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const QRect& r = option->rect;
            const QSize size = tab->rightButtonSize;
            QRect button(QPoint(0, r.top() + half(r.height() - size.height())), size);
            button.moveRight(r.right() - dpiInfoOf(widget).dipToLogicalX(TabRightButtonInsetInDip));
            return button;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QIcon MStyleImpl::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    MPalette* palette = MPalette::instance(widget);
    switch (standardIcon) {
    case SP_LineEditClearButton:
        return Glyphs::windowClose().toIcon(palette);
    // Message boxes show the toolkit's line glyphs in the text colour, not bitmaps.
    case SP_MessageBoxInformation:
        return Glyphs::information().toIcon(palette);
    case SP_MessageBoxWarning:
        return Glyphs::createIcon(QStringLiteral("circleExclamation")).toIcon(palette);
    case SP_MessageBoxCritical:
        return Glyphs::createIcon(QStringLiteral("circleCross")).toIcon(palette);
    case SP_MessageBoxQuestion:
        return Glyphs::createIcon(QStringLiteral("questionCircle")).toIcon(palette);
    default:
        break;
    }
    if (standardIcon != SP_ArrowLeft && standardIcon != SP_ArrowRight)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const SvgIcon& glyph = standardIcon == SP_ArrowLeft ? Glyphs::arrowLeft() : Glyphs::arrowRight();
    const QImage image = glyph.toImage(QSizeF(ArrowIconSideInDip, ArrowIconSideInDip), dpiInfoOf(widget), Qt::IgnoreAspectRatio);
    if (image.isNull())
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QColor transparent(Qt::transparent);
    QIcon icon;
    icon.addPixmap(arrowIconPixmap(image, palette->text(1), transparent), QIcon::Normal, QIcon::Off);
    icon.addPixmap(arrowIconPixmap(image, palette->highlight, palette->text(5)), QIcon::Normal, QIcon::On);
    icon.addPixmap(arrowIconPixmap(image, palette->text(0), transparent), QIcon::Active, QIcon::Off);
    icon.addPixmap(arrowIconPixmap(image, palette->highlight, palette->text(5)), QIcon::Active, QIcon::On);
    const QPixmap disabled = arrowIconPixmap(image, palette->text(5), transparent);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace mstyle_impl
