// The console's style in the screenshot gallery: one sheet of the standard
// controls it paints, in their usual and edge states.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/mscrollbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The widgets are children of the box, so the caller gets the whole section through the one
// pointer and the box deletes them with itself.
QWidget* checks(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Check boxes and radio buttons"), parent);
    auto* grid = new QGridLayout(box);
    auto* on = new QCheckBox(QStringLiteral("Checked"), box);
    on->setChecked(true);
    auto* partly = new QCheckBox(QStringLiteral("Partly checked"), box);
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    auto* off = new QCheckBox(QStringLiteral("Unchecked"), box);
    auto* disabled = new QCheckBox(QStringLiteral("Disabled, checked"), box);
    disabled->setChecked(true);
    disabled->setEnabled(false);
    grid->addWidget(on, 0, 0);
    grid->addWidget(partly, 1, 0);
    grid->addWidget(off, 2, 0);
    grid->addWidget(disabled, 3, 0);
    auto* radioOn = new QRadioButton(QStringLiteral("Selected"), box);
    radioOn->setChecked(true);
    auto* radioOff = new QRadioButton(QStringLiteral("Not selected"), box);
    auto* radioDisabled = new QRadioButton(QStringLiteral("Disabled"), box);
    radioDisabled->setEnabled(false);
    grid->addWidget(radioOn, 0, 1);
    grid->addWidget(radioOff, 1, 1);
    grid->addWidget(radioDisabled, 2, 1);
    // In a parent of its own, so that it does not take the choice from "Selected".
    auto* chosen = new QWidget(box);
    auto* chosenLayout = new QVBoxLayout(chosen);
    // Without margins the wrapper does not push its button out of line with the radio buttons
    // above it.
    chosenLayout->setContentsMargins(0, 0, 0, 0);
    auto* radioDisabledOn = new QRadioButton(QStringLiteral("Disabled, selected"), chosen);
    radioDisabledOn->setChecked(true);
    radioDisabledOn->setEnabled(false);
    chosenLayout->addWidget(radioDisabledOn);
    grid->addWidget(chosen, 3, 1);
    return box;
}

QWidget* inputs(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Inputs"), parent);
    auto* grid = new QGridLayout(box);
    auto* combo = new QComboBox(box);
    // The first item added to an empty combo box becomes the current one, so the closed box shows
    // "Online".
    combo->addItems({ QStringLiteral("Online"), QStringLiteral("Away") });
    auto* edit = new QLineEdit(QStringLiteral("A line of text"), box);
    auto* empty = new QLineEdit(box);
    empty->setPlaceholderText(QStringLiteral("Placeholder"));
    // With no frame the style option's line width is 0, and MStyleImpl then leaves out the 4 dip
    // of padding it gives the framed fields.
    auto* frameless = new QLineEdit(QStringLiteral("Frameless"), box);
    frameless->setFrame(false);
    auto* spin = new QSpinBox(box);
    // Fits QSpinBox's default range of 0 to 99; a value outside the range would be clamped.
    spin->setValue(42);
    auto* noButtons = new QSpinBox(box);
    noButtons->setButtonSymbols(QAbstractSpinBox::NoButtons);
    noButtons->setValue(7);
    auto* disabledSpin = new QSpinBox(box);
    disabledSpin->setEnabled(false);
    grid->addWidget(combo, 0, 0);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(empty, 1, 0);
    grid->addWidget(frameless, 1, 1);
    grid->addWidget(spin, 2, 0);
    // Made without a parent because addLayout hands it to the grid; its spin boxes already belong
    // to the box.
    auto* spins = new QHBoxLayout;
    spins->addWidget(noButtons);
    spins->addWidget(disabledSpin);
    grid->addLayout(spins, 2, 1);
    return box;
}

QWidget* sliders(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Sliders"), parent);
    auto* layout = new QVBoxLayout(box);
    auto* plain = new QSlider(Qt::Horizontal, box);
    plain->setRange(0, 10);
    plain->setValue(4);
    auto* ticks = new QSlider(Qt::Horizontal, box);
    ticks->setRange(0, 10);
    ticks->setValue(6);
    ticks->setTickPosition(QSlider::TicksBelow);
    // Over 0 to 10 an interval of 3 puts ticks at 0, 3, 6 and 9, so the handle at 6 stands on a
    // tick. With ticks shown, MStyleImpl also shortens the handle along the groove to 9 dip, or 7
    // for a mini widget.
    ticks->setTickInterval(3);
    auto* disabled = new QSlider(Qt::Horizontal, box);
    disabled->setRange(0, 10);
    disabled->setValue(7);
    disabled->setEnabled(false);
    layout->addWidget(plain);
    layout->addWidget(ticks);
    layout->addWidget(disabled);
    return box;
}

QWidget* views(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    auto* list = new QListWidget(tabs);
    // The list takes ownership of the bar and deletes the one it had. For an MScrollBar the style
    // reads the thickness from the bar's own rectangle instead of the fixed metric.
    list->setVerticalScrollBar(new MScrollBar(Qt::Vertical, list));
    for (int i = 0; i < 12; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Visitor %1").arg(i + 1), list);
        // Rows 0, 3, 6 and 9 are unchecked, which are "Visitor 1", "Visitor 4", "Visitor 7" and
        // "Visitor 10"; the other eight are checked.
        item->setCheckState(i % 3 == 0 ? Qt::Unchecked : Qt::Checked);
    }
    list->setCurrentRow(1);
    list->setMinimumHeight(140);
    tabs->addTab(list, QStringLiteral("Visitors"));
    // Empty pages, there to give the bar tabs that are not current: the first tab added stays
    // selected.
    tabs->addTab(new QWidget(tabs), QStringLiteral("Operators"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("Events"));
    return tabs;
}

// A QMenu is a window of its own and would not sit in the sheet's layout, so the menu is rendered
// to a pixmap without being shown and a label carries the picture.
QWidget* menu(QWidget* parent)
{
    auto* popup = new QMenu(parent);
    // In a menu item the text after the tab is set apart as the shortcut column.
    QAction* checked = popup->addAction(QStringLiteral("Show side bar\tCtrl+B"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* unchecked = popup->addAction(QStringLiteral("Show status bar"));
    unchecked->setCheckable(true);
    popup->addSeparator();
    popup->addAction(QStringLiteral("Plain item\tCtrl+P"));
    QAction* disabled = popup->addAction(QStringLiteral("Disabled item"));
    disabled->setEnabled(false);
    popup->addMenu(QStringLiteral("Submenu"))->addAction(QStringLiteral("Inside"));
    // Makes the item look highlighted, as it would under the pointer, with no input event needed.
    popup->setActiveAction(unchecked);
    // The menu is not shown, so nothing else gives it its proper size before the grab.
    popup->resize(popup->sizeHint());
    popup->ensurePolished();
    auto* label = new QLabel(parent);
    label->setPixmap(popup->grab());
    return label;
}

// The constant exists so that the registration runs during static initialisation; its value is not
// read here. The lambda is stored for the gallery to call with a host widget, whose layout must
// already be a QVBoxLayout, since the cast below checks nothing.
[[maybe_unused]] const bool controls = gallery::registerState("qtaux_mstyle", "controls", [](QWidget* host) {
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    grid->addWidget(checks(host), 0, 0);
    grid->addWidget(inputs(host), 0, 1);
    grid->addWidget(sliders(host), 1, 0);
    // Spans rows 1 and 2 beside the sliders and the tabs; the alignment keeps the label at its own
    // size in the corner instead of stretching it over both.
    grid->addWidget(menu(host), 1, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(views(host), 2, 0);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
    return host;
});

} // namespace
