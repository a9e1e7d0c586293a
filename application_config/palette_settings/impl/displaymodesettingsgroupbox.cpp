/*
 * Builds the controls for one display mode's base colour and turns them into a tint, a saturation
 * shift and a lightness shift. User edits and setter calls take the same path: a swatch toggling
 * or a slider value changing reaches onChanged(), which pushes both shifts into the swatches and
 * then emits changed(). The tint is read from the checked swatch, with a separately kept custom
 * tint standing in when none is checked.
 */
#include "palette_settings/impl/displaymodesettingsgroupbox.h"

#include "palette_settings/impl/msg.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/colorpickerbutton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>

namespace palette_settings_impl {

namespace {

constexpr int MarginTopInDip = 4;
constexpr int SpacingInDip = 12;
constexpr int SwatchGapInDip = 8;

// The range has to be set before the value: a new QSlider spans 0 to 99 and clamps, so a starting
// value of -50 would end up as 0.
QSlider* createSlider(const char* objectName, int minimum, int maximum, int value, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(objectName));
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

} // namespace

// The sliders get their starting values before any signal is connected, so construction emits no
// changed(). titleText() can be called for the base initializer because it is static.
DisplayModeSettingsGroupBox::DisplayModeSettingsGroupBox(bool dark, QWidget* parent)
    : MGroupBox(titleText(dark), parent)
    , m_saturationSlider(createSlider("m_saturationSlider", -100, 0, -50, this))
    , m_lightnessSlider(createSlider("m_lightnessSlider", -50, 50, 0, this))
{
    for (const QColor& tint : PaletteConfig::predefinedTints()) {
        auto* swatch = new ColorPickerButton(tint, this);
        // The name drops the leading '#', so the tint 0x0A73FF gives "swatch0a73ff".
        swatch->setObjectName(QStringLiteral("swatch") + tint.name(QColor::HexRgb).mid(1));
        m_swatches.append(swatch);
        connect(swatch, &ColorPickerButton::toggled, this, &DisplayModeSettingsGroupBox::onChanged);
    }
    connect(m_saturationSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);
    connect(m_lightnessSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);
    // Comes last because it places the swatches and sliders created above.
    layoutControls();
}

void DisplayModeSettingsGroupBox::layoutControls()
{
    const DpiInfo dpi(this);
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    grid->setContentsMargins(dpi.dipToLogicalMargins(0, MarginTopInDip, 0, 0));
    grid->setSpacing(dpi.dipToLogicalX(SpacingInDip));

    auto* swatchRow = new QHBoxLayout();
    // Gaps are added by hand between neighbours, so eight swatches get seven gaps and none at the
    // edges.
    swatchRow->setSpacing(0);
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        if (swatch != m_swatches.first())
            swatchRow->addSpacing(dpi.dipToLogicalX(SwatchGapInDip));
        swatchRow->addWidget(swatch);
    }

    const QString colon = QStringLiteral(":");
    grid->addWidget(new MLabel(Msg::tint() + colon, this), 0, 0, Qt::AlignVCenter);
    grid->addLayout(swatchRow, 0, 1, Qt::AlignVCenter);
    grid->addWidget(new MLabel(Msg::saturation() + colon, this), 1, 0, Qt::AlignVCenter);
    grid->addWidget(m_saturationSlider, 1, 1, Qt::AlignVCenter);
    grid->addWidget(new MLabel(Msg::lightness() + colon, this), 2, 0, Qt::AlignVCenter);
    grid->addWidget(m_lightnessSlider, 2, 1, Qt::AlignVCenter);
    // The empty third column takes the spare width, which keeps the labels and controls together
    // at the left.
    grid->setColumnStretch(2, 1);
}

QString DisplayModeSettingsGroupBox::titleText(bool dark)
{
    return dark ? Msg::dark_mode_base_color() : Msg::light_mode_base_color();
}

QColor DisplayModeSettingsGroupBox::tintColor() const
{
    // A checked swatch wins over m_customTint, so a custom tint left from earlier is not reported
    // once the user picks a swatch.
    for (const ColorPickerButton* swatch : m_swatches) {
        if (swatch->isChecked())
            return swatch->color();
    }
    // Saving must not turn a tint chosen elsewhere into the first swatch.
    if (m_customTint.isValid())
        return m_customTint;
    return m_swatches.isEmpty() ? QColor() : m_swatches.first()->color();
}

void DisplayModeSettingsGroupBox::setTintColor(const QColor& color)
{
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        if (swatch->color() == color) {
            m_customTint = QColor();
            swatch->setChecked(true);
            return;
        }
    }
    // An invalid colour leaves the current selection and custom tint as they were.
    if (!color.isValid())
        return;
    // Stored before the unchecking below, whose toggled signals lead to changed(); a listener that
    // then calls tintColor() already gets the new tint once no swatch is checked.
    m_customTint = color;
    // Exclusive buttons refuse to be unchecked: lift the rule for a moment.
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        swatch->setAutoExclusive(false);
        swatch->setChecked(false);
        swatch->setAutoExclusive(true);
    }
}

int DisplayModeSettingsGroupBox::saturation() const
{
    return m_saturationSlider->value();
}

void DisplayModeSettingsGroupBox::setSaturation(int saturation)
{
    // The slider clamps to -100..0, so 10 is stored as 0, and it signals only when its value
    // really changes.
    m_saturationSlider->setValue(saturation);
}

int DisplayModeSettingsGroupBox::lightness() const
{
    return m_lightnessSlider->value();
}

void DisplayModeSettingsGroupBox::setLightness(int lightness)
{
    // Clamped to -50..50 in the same way: 70 becomes 50.
    m_lightnessSlider->setValue(lightness);
}

void DisplayModeSettingsGroupBox::onChanged()
{
    // The swatches are updated before changed() goes out, so listeners find the preview matching
    // the sliders.
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        swatch->setSaturation(m_saturationSlider->value());
        swatch->setLightness(m_lightnessSlider->value());
    }
    Q_EMIT changed();
}

} // namespace palette_settings_impl
