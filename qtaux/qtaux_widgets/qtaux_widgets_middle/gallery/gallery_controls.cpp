// Spin boxes, combo box, group box, colour swatches and the language chooser
// in the screenshot gallery.

#include "screenshot_gallery/gallery.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/colorpickerbutton.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "qtaux_widgets_middle/selectdisplaylanguagewidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The registration is a side effect of initializing this constant; its value is never read, hence
// the attribute. The same pattern carries each state below.
[[maybe_unused]] const bool spinBoxes = gallery::registerState(TALVORA_GALLERY, "spin_boxes", [](QWidget* host) {
    auto* across = new MSpinBox(host);
    across->setRange(1, 60);
    across->setValue(15);
    auto* stacked = new MSpinBox(host);
    stacked->setOrientation(Qt::Vertical);
    stacked->setRange(-1000, 50);
    stacked->setValue(-250);
    auto* readOnly = new MSpinBox(host);
    readOnly->setReadOnly(true);
    readOnly->setValue(7);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    // A pair's index is its grid row, so a further box needs only another entry here.
    const QList<QPair<QWidget*, QString>> boxes { { across, QStringLiteral("Minutes before away") }, { stacked, QStringLiteral("Offset") },
        { readOnly, QStringLiteral("Read-only") } };
    for (int row = 0; row < int(boxes.size()); ++row) {
        auto* label = new MLabel(boxes.at(row).second, host);
        label->setTextContrastLevel(1);
        grid->addWidget(label, row, 0, Qt::AlignVCenter);
        grid->addWidget(boxes.at(row).first, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Column 2 holds nothing and takes the spare width, which keeps labels and boxes together on
    // the left.
    grid->setColumnStretch(2, 1);
    // QLayout itself has no addLayout(), so the cast is needed. It is unchecked: the host must
    // come with a QVBoxLayout.
    static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
    host->setMinimumWidth(300);
    return host;
});

[[maybe_unused]] const bool comboOpen = gallery::registerState(TALVORA_GALLERY, "combo_open", [](QWidget* host) {
    auto* combo = new MComboBox(host);
    for (const char* level : { "Debug", "Info", "Warning", "Critical", "Fatal" })
        combo->addItem(QString::fromUtf8(level));
    // Index 2 is "Warning", so the open list has a current item with others above and below it.
    combo->setCurrentIndex(2);
    combo->setMinimumWidth(200);
    host->layout()->addWidget(combo);
    // The list opens below the combo box as it stands in its window.
    host->adjustSize();
    host->show();
    // Delivers the pending show and layout events, so that the combo box has its final place
    // before showPopup() reads it.
    QCoreApplication::processEvents();
    combo->showPopup();
    // The list lives in a pop-up window of its own, apart from the host, so that window is what
    // the state returns.
    return combo->view()->window();
});

[[maybe_unused]] const bool groupBox = gallery::registerState(TALVORA_GALLERY, "group_box", [](QWidget* host) {
    auto* proxy = new MGroupBox(QStringLiteral("Proxy server"), host);
    auto* form = new QFormLayout(proxy);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(new MLabel(QStringLiteral("Host"), proxy), new MLineEdit(proxy));
    form->addRow(new MLabel(QStringLiteral("Port"), proxy), new MLineEdit(proxy));
    // This title is far longer than the check box texts below it, a case where
    // MGroupBox::sizeHint() has to widen the group to its title.
    auto* events = new MGroupBox(QStringLiteral("Events that show a notification in the corner of the screen"), host);
    auto* column = new QVBoxLayout(events);
    for (const char* event : { "A visitor arrives", "A chat message arrives" }) {
        auto* box = new MCheckBox(QString::fromUtf8(event), events);
        box->setChecked(true);
        column->addWidget(box);
    }
    // Goes through the constructor that passes on an empty title. The title widget still exists,
    // and the top margin is still computed from its size hint.
    auto* untitled = new MGroupBox(host);
    (new QVBoxLayout(untitled))->addWidget(new MLabel(QStringLiteral("A group without a title"), untitled));
    host->layout()->addWidget(proxy);
    host->layout()->addWidget(events);
    host->layout()->addWidget(untitled);
    return host;
});

[[maybe_unused]] const bool swatches = gallery::registerState(TALVORA_GALLERY, "color_swatches", [](QWidget* host) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    const QList<QColor> tints { QColor(0x3B, 0x7D, 0xD8), QColor(0x2E, 0x9E, 0x5B), QColor(0xE0, 0x8A, 0x1E), QColor(0xD9, 0x3F, 0x3F),
        QColor(0x8E, 0x5B, 0xD1), QColor(0x80, 0x80, 0x80) };
    // Auto-exclusive buttons form a group with the siblings under the same parent. A parent of
    // their own keeps the swatches' group apart from anything else in the host.
    auto* swatchRow = new QWidget(host);
    auto* swatchLayout = new QHBoxLayout(swatchRow);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    for (const QColor& tint : tints) {
        auto* swatch = new ColorPickerButton(tint, swatchRow);
        // Compares by colour value. The tints all differ, so just the second one starts checked; a
        // repeated tint would make this true twice.
        swatch->setChecked(tint == tints.at(1));
        swatchLayout->addWidget(swatch);
    }
    row->addWidget(new MLabel(QStringLiteral("Tint"), host), 0, Qt::AlignVCenter);
    row->addWidget(swatchRow);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
    return host;
});

[[maybe_unused]] const bool languages = gallery::registerState(TALVORA_GALLERY, "language_chooser", [](QWidget* host) {
    // The list is written out by hand: a language added to Tr turns up in this state only once it
    // is named here too.
    const QList<Tr::LanguageId> all { Tr::English, Tr::German, Tr::Spanish, Tr::French, Tr::Hungarian, Tr::Romanian, Tr::Russian,
        Tr::Turkish, Tr::Ukrainian, Tr::Vietnamese, Tr::Chinese };
    host->layout()->addWidget(new SelectDisplayLanguageWidget(all, host));
    return host;
});

} // namespace
