// Inputs and notices in the screenshot gallery: check boxes and switches in
// every mode, text fields in their validation states, and stacked toasts.

#include "screenshot_gallery/gallery.h"

#include "qtaux_core_middle/abstractinputvalidator.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "qtaux_widgets_base/toast.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr long long ShownForAMinute = 60'000;

[[maybe_unused]] const bool switches = gallery::registerState(TALVORA_GALLERY, "switches", [](QWidget* host) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    const QList<QPair<MCheckBox::Mode, QString>> modes { { MCheckBox::CheckBox, QStringLiteral("Check box") },
        { MCheckBox::RadioButton, QStringLiteral("Radio button") }, { MCheckBox::ToggleSwitch, QStringLiteral("Toggle switch") },
        { MCheckBox::RotarySwitch, QStringLiteral("Rotary switch") }, { MCheckBox::UpDownSwitch, QStringLiteral("Up-down switch") } };
    const QStringList states { QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Disabled, off"),
        QStringLiteral("Disabled, on") };
    for (int row = 0; row < int(modes.size()); ++row) {
        // Each cell in a parent of its own: radio buttons of one row must not uncheck each other.
        for (int column = 0; column < int(states.size()); ++column) {
            auto* cell = new QWidget(host);
            auto* layout = new QVBoxLayout(cell);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* box = new MCheckBox(modes.at(row).first, modes.at(row).second + QStringLiteral(", ") + states.at(column).toLower(), cell);
            box->setChecked(column % 2 == 1);
            box->setEnabled(column < 2);
            layout->addWidget(box);
            grid->addWidget(cell, row, column);
        }
    }
    auto* wrapped = new MCheckBox(MCheckBox::ToggleSwitch,
        QStringLiteral("A long explanation beside a switch wraps onto a second line instead of pushing the switch out of the window"),
        host);
    wrapped->setChecked(true);
    // Narrower than its text, as in a narrow pane: the text wraps.
    wrapped->setMaximumWidth(400);
    grid->addWidget(wrapped, int(modes.size()), 0, 1, 3);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
    host->setMinimumWidth(640);
    return host;
});

[[maybe_unused]] const bool textFields = gallery::registerState(TALVORA_GALLERY, "text_fields", [](QWidget* host) {
    host->setMinimumWidth(520);
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    layout->setSpacing(14);

    auto* required = new MTextField(host);
    required->setLabelText(QStringLiteral("Company login (required, empty)"));
    required->setInputValidator(new AbstractInputValidator(1, 40));
    layout->addWidget(required);

    auto* wrong = new MTextField(host);
    wrong->setLabelText(QStringLiteral("Operator name (too long, focused)"));
    wrong->setInputValidator(new AbstractInputValidator(1, 8));
    wrong->setText(QStringLiteral("A name far too long"));
    layout->addWidget(wrong);

    auto* password = new MTextField(host);
    password->setLabelText(QStringLiteral("Password"));
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("secret"));
    layout->addWidget(password);

    auto* notes = new MTextField(MTextField::TextEditor, host);
    notes->setLabelText(QStringLiteral("Notes (text editor, markup shows as written)"));
    notes->setText(QStringLiteral("<b>not bold</b>\n<img src=x onerror=y>"));
    notes->setMaximumHeight(110);
    layout->addWidget(notes);
    // Room below the last field for the message that hangs under the focused one.
    layout->addSpacing(24);
    // As it looks while focused, whether or not the gallery's window is active.
    QTimer::singleShot(0, wrong->editor(), [wrong] {
        wrong->editor()->setFocus();
        wrong->overlay()->supportBar()->setCollapsed(false);
    });
    return host;
});

[[maybe_unused]] const bool toasts = gallery::registerState(TALVORA_GALLERY, "toasts", [](QWidget* host) {
    host->setMinimumSize(520, 300);
    auto* label = new MLabel(QStringLiteral("Three notices, oldest on top"), host);
    label->setTextContrastLevel(1);
    host->layout()->addWidget(label);
    static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
    for (const char* text : { "Canned response saved", "Address 203.0.113.7 blocked", "Copied" })
        new Toast(QString::fromUtf8(text), ShownForAMinute, host);
    return host;
});

} // namespace
