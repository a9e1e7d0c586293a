// The toolkit foundation in the screenshot gallery: palette swatches, every
// glyph, buttons in their styles and states, labels, a message box and the
// check box figures.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mcheckboxicondrawer.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/svgiconwidget.h"

#include <QDir>
#include <QGridLayout>
#include <QPainter>

namespace {

/// A grid of colour swatches, each with its name.
class Swatches : public QWidget
{
public:
    explicit Swatches(QWidget* parent)
        : QWidget(parent)
    { }

    // The row count rounds up, so a part-filled last row still gets its full height: 33 entries
    // would give (33 + 7) / 8 = 5 rows, which is 280 pixels high. The width stays at 8 * 110 = 880
    // however many entries there are.
    QSize sizeHint() const override { return QSize(Columns * CellWidth, (int(entries().size()) + Columns - 1) / Columns * CellHeight); }

protected:
    // Builds the entries afresh on each paint, so colours and names follow the palette that is
    // current at that moment. The cell order is the list order, row by row.
    void paintEvent(QPaintEvent*) override
    {
        const MPalette* palette = MPalette::instance(this);
        QPainter painter(this);
        const auto list = entries();
        for (int i = 0; i < int(list.size()); ++i) {
            // Index 10 falls in column 2 of row 1, so its cell starts at (220, 56).
            const QRect cell((i % Columns) * CellWidth, (i / Columns) * CellHeight, CellWidth, CellHeight);
            // Leaves a swatch of 102 by 30 pixels at the top of the cell; the 22 pixels below it
            // make room for the name.
            const QRect swatch = cell.adjusted(4, 4, -4, -22);
            painter.fillRect(swatch, list.at(i).second);
            painter.setPen(palette->hairline);
            // A one-pixel outline drawn by drawRect() reaches one pixel past the rectangle's width
            // and height, so the rectangle is shrunk by one to keep the outline on the swatch.
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
            painter.setPen(palette->text(0));
            // The name takes the lowest 20 pixels of the cell, starting 2 pixels under the swatch
            // and in line with its left edge.
            painter.drawText(cell.adjusted(4, CellHeight - 20, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, list.at(i).first);
        }
    }

private:
    static constexpr int Columns = 8;
    static constexpr int CellWidth = 110;
    static constexpr int CellHeight = 56;

    // Pairs each name with its colour in display order. sizeHint() and paintEvent() both call
    // this, so a new entry here enlarges the grid and is painted without any other change.
    QList<QPair<QString, QColor>> entries() const
    {
        const MPalette* p = MPalette::instance(this);
        QList<QPair<QString, QColor>> list;
        // The level loops take their bound from the palette, so added contrast levels turn up by
        // themselves.
        for (int level = 0; level < MPalette::ContrastLevelCount; ++level)
            list.append({ QStringLiteral("bg(%1)").arg(level), p->bg(level) });
        for (int level = 0; level < MPalette::ContrastLevelCount; ++level)
            list.append({ QStringLiteral("text(%1)").arg(level), p->text(level) });
        list += { { QStringLiteral("highlight"), p->highlight }, { QStringLiteral("highlightStrong"), p->highlightStrong },
            { QStringLiteral("highlightHover"), p->highlightHover }, { QStringLiteral("link"), p->link },
            { QStringLiteral("linkVisited"), p->linkVisited }, { QStringLiteral("frame"), p->frame() },
            { QStringLiteral("gridLine"), p->gridLine }, { QStringLiteral("hairline"), p->hairline },
            { QStringLiteral("dimmed"), p->dimmed }, { QStringLiteral("blue"), p->blue }, { QStringLiteral("green"), p->green },
            { QStringLiteral("indigo"), p->indigo }, { QStringLiteral("orange"), p->orange }, { QStringLiteral("pink"), p->pink },
            { QStringLiteral("purple"), p->purple }, { QStringLiteral("red"), p->red }, { QStringLiteral("teal"), p->teal },
            { QStringLiteral("yellow"), p->yellow }, { QStringLiteral("magenta"), p->magenta }, { QStringLiteral("gray"), p->gray },
            { QStringLiteral("gray2"), p->gray2 }, { QStringLiteral("gray3"), p->gray3 }, { QStringLiteral("gray4"), p->gray4 },
            { QStringLiteral("gray5"), p->gray5 }, { QStringLiteral("gray6"), p->gray6 }, { QStringLiteral("controlMark"), p->controlMark },
            { QStringLiteral("rowLeft"), p->rowLeft }, { QStringLiteral("rowFound"), p->rowFound },
            { QStringLiteral("rowMine"), p->rowMine }, { QStringLiteral("bubble system"), p->bubble(MPalette::Bubble::System) },
            { QStringLiteral("bubble own"), p->bubble(MPalette::Bubble::Own) },
            { QStringLiteral("bubble operator"), p->bubble(MPalette::Bubble::Operator) },
            { QStringLiteral("bubble visitor"), p->bubble(MPalette::Bubble::Visitor) } };
        return list;
    }
};

// The constant exists for its initialiser, which registers the state during static initialisation;
// nothing reads its value, hence the attribute. The same pattern repeats for every state below.
// The callback fills a host that must already have a layout and returns the widget to show.
[[maybe_unused]] const bool palettes = gallery::registerState(TALVORA_GALLERY, "palette", [](QWidget* host) {
    host->layout()->addWidget(new Swatches(host));
    return host;
});

// Lists the bundle's directory instead of calling the named accessors, so an SVG that has no
// accessor is shown as well.
[[maybe_unused]] const bool glyphs = gallery::registerState(TALVORA_GALLERY, "glyphs", [](QWidget* host) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // Called for its side effect, the result is dropped: createIcon() registers the resource
    // bundle on its first call, and the directory listing on the next line relies on that.
    Glyphs::createIcon(QStringLiteral("plus"));
    const QStringList files = QDir(QStringLiteral(":/qtaux_glyphs_impl")).entryList({ QStringLiteral("*.svg") }, QDir::Files);
    constexpr int Columns = 6;
    for (int i = 0; i < int(files.size()); ++i) {
        // Cuts off the four characters of ".svg", since createIcon() appends the suffix again:
        // "plus.svg" becomes "plus".
        const QString name = files.at(i).chopped(4);
        auto* icon = new SvgIconWidget(Glyphs::createIcon(name), host);
        icon->setFixedSize(20, 20);
        auto* label = new MLabel(name, host);
        label->setTextContrastLevel(1);
        // Each glyph uses two grid columns, the icon and then its name. Glyph 8 lands in row 1
        // with its icon in column 4 and its label in column 5.
        grid->addWidget(icon, i / Columns, 2 * (i % Columns));
        grid->addWidget(label, i / Columns, 2 * (i % Columns) + 1);
    }
    // QLayout itself has no addLayout(), so the cast is needed; it is unchecked and requires the
    // host's layout to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
    return host;
});

// Builds a matrix with one row for each style and one column for each state. Grid row 0 and column
// 0 hold the titles, which is why the buttons sit at row + 1 and column + 1.
[[maybe_unused]] const bool buttons = gallery::registerState(TALVORA_GALLERY, "buttons", [](QWidget* host) {
    // Static because the buttons are handed only its address and go on living after this callback
    // has returned.
    static MButtonStyleLightSmall small;
    const QList<QPair<QString, const MButtonStyleBase*>> styles { { QStringLiteral("Base"), MButtonStyleBase::global() },
        { QStringLiteral("Light"), MButtonStyleLight::global() }, { QStringLiteral("Light small"), &small },
        { QStringLiteral("Title bar"), MButtonStyleTitleBar::global() } };
    // The position in this list is the state's number in the code below: the switch and the test
    // for column 5 must be changed together with the order here.
    const QStringList states { QStringLiteral("Normal"), QStringLiteral("Hovered"), QStringLiteral("Pressed"), QStringLiteral("Checked"),
        QStringLiteral("Disabled"), QStringLiteral("Text only"), QStringLiteral("Default") };
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (int column = 0; column < int(states.size()); ++column) {
        auto* title = new MLabel(states.at(column), host);
        title->setTextContrastLevel(2);
        grid->addWidget(title, 0, column + 1);
    }
    for (int row = 0; row < int(styles.size()); ++row) {
        grid->addWidget(new MLabel(styles.at(row).first, host), row + 1, 0);
        for (int column = 0; column < int(states.size()); ++column) {
            const bool textOnly = column == 5;
            const bool titleBar = styles.at(row).second == MButtonStyleTitleBar::global();
            // The text-only column passes an empty icon, and the title bar row passes no text in
            // any column.
            auto* button = new MButton(textOnly ? SvgIcon() : Glyphs::settings(), titleBar ? QString() : QStringLiteral("Settings"), host);
            button->setStyle(styles.at(row).second);
            // Keeps keyboard focus off the buttons, so that none of them shows a focus look on top
            // of the state it stands for.
            button->setFocusPolicy(Qt::NoFocus);
            switch (column) {
            case 1:
                // Sets the hover flag by hand, as no mouse pointer is over the button.
                button->setAttribute(Qt::WA_UnderMouse, true);
                break;
            case 2:
                // Shows the pressed look without a click; setDown() emits neither pressed() nor
                // clicked().
                button->setDown(true);
                break;
            case 3:
                // Must come before setChecked(), which does nothing on a button that is not
                // checkable.
                button->setCheckable(true);
                button->setChecked(true);
                break;
            case 4:
                button->setEnabled(false);
                break;
            case 6:
                button->setDefault(true);
                break;
            // Columns 0 and 5 keep the button's initial state.
            default:
                break;
            }
            // Comes after the state is set, since setting the hover attribute sends the button no
            // event from which it could notice the change.
            button->refresh();
            // With an alignment the grid leaves the button at its own size instead of stretching
            // it over the cell.
            grid->addWidget(button, row + 1, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
    return host;
});

[[maybe_unused]] const bool labels = gallery::registerState(TALVORA_GALLERY, "labels", [](QWidget* host) {
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    layout->setSpacing(8);
    // Level 4 is left out of the samples.
    for (int level : { 0, 1, 2, 3, 5 }) {
        auto* label = new MLabel(QStringLiteral("Text at contrast level %1").arg(level), host);
        label->setTextContrastLevel(level);
        layout->addWidget(label);
    }
    layout->addWidget(new MLabel(QStringLiteral("Markup stays text: <b>x</b> & <a href=\"x\">y</a>"), host));
    layout->addWidget(new MLabel(QStringLiteral("Emoji in the emoji font: \U0001F600 \U0001F44D \u2764\uFE0F"), host));
    auto* elided = new MLabel(QStringLiteral("A long line that is cut with an ellipsis where the label ends"), host);
    elided->setTextElidingEnabled(true);
    // The width must be smaller than the text needs, or there would be nothing to elide. The
    // wrapped label below is narrowed for the same reason.
    elided->setFixedWidth(260);
    layout->addWidget(elided);
    auto* wrapped
        = new MLabel(QStringLiteral("A word-wrapped label breaks its text at word boundaries to fit the width it is given."), host);
    wrapped->setWordWrapEnabled(true);
    wrapped->setFixedWidth(260);
    layout->addWidget(wrapped);
    auto* link = new MLabel(QStringLiteral("A clickable label"), host);
    link->setClickable(true);
    layout->addWidget(link);
    auto* disabled = new MLabel(QStringLiteral("A disabled label"), host);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    auto* edit = new MLineEdit(host);
    edit->setText(QStringLiteral("A line edit \U0001F600"));
    layout->addWidget(edit);
    return host;
});

// Shows the box as an ordinary child in the host's layout, not through a modal call, so the
// callback returns at once.
[[maybe_unused]] const bool messageBox = gallery::registerState(TALVORA_GALLERY, "message-box", [](QWidget* host) {
    auto* box = new MMessageBox(host);
    // Closing the box must not delete it here, because the host's layout still manages it.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setHtml(QStringLiteral("<b>Cannot sign in.</b><br>The account is locked. See <a href=\"https://talvora.invalid/help\">the help "
                                "pages</a> or write to <a href=\"mailto:support@talvora.invalid\">support</a>."));
    box->setFixedWidth(360);
    host->layout()->addWidget(box);
    return host;
});

[[maybe_unused]] const bool messageBoxButtons = gallery::registerState(TALVORA_GALLERY, "message-box-buttons", [](QWidget* host) {
    auto* box = new MMessageBox(host);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setHtml(QStringLiteral("Leave the room with <b>Visitor 42</b>?"));
    // The buttons and the extra label start without a parent and are passed to the box through
    // setButtons() and setWidgets().
    auto* leave = new MButton(QStringLiteral("Leave"), nullptr);
    leave->setDestructive(true);
    auto* stay = new MButton(QStringLiteral("Stay"), nullptr);
    box->setButtons({ leave, stay });
    box->setWidgets({ new MLabel(QStringLiteral("The visitor will be told that you left."), nullptr) });
    box->setFixedWidth(360);
    host->layout()->addWidget(box);
    return host;
});

/// All figures of the check box family in every state.
class Figures : public QWidget
{
public:
    explicit Figures(QWidget* parent)
        : QWidget(parent)
    { }

    // Four rows stand for the two enabled and two checked states. The height is 4 * 36 + 8 = 152
    // and the width 7 * 36 + 8 = 260, which covers the last toggle switch, ending at x = 238.
    QSize sizeHint() const override { return QSize(7 * Step + 8, 4 * Step + 8); }

protected:
    // Reuses one drawer and changes its fields between calls, so each field must be set before the
    // figure that depends on it. The rows run enabled unchecked, enabled checked, disabled
    // unchecked, disabled checked.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        MCheckBoxIconDrawer drawer;
        drawer.palette = MPalette::instance(this);
        drawer.size = QSize(20, 20);
        // Passes on the screen's scale, so that the images are made for the device's pixels.
        drawer.devicePixelRatio = devicePixelRatioF();
        int row = 0;
        for (bool enabled : { true, false }) {
            for (bool checked : { false, true }) {
                drawer.enabled = enabled;
                drawer.checked = checked;
                // Has to be set again for each row, because the toggle switches at the end of the
                // previous row left the size at 40 by 20.
                drawer.size = QSize(20, 20);
                const QList<QImage> images { drawer.drawCheckBox(), drawer.drawRadioButton(), drawer.drawRotarySwitch(),
                    drawer.drawUpDownSwitch() };
                for (int column = 0; column < int(images.size()); ++column)
                    painter.drawImage(QPoint(8 + column * Step, 8 + row * Step), images.at(column));
                drawer.size = QSize(40, 20);
                // The end positions of the switch: 1.0 when checked and 0.0 when not.
                drawer.switchPosition = checked ? 1.0 : 0.0;
                painter.drawImage(QPoint(8 + 4 * Step, 8 + row * Step), drawer.drawToggleSwitch());
                // A second toggle switch halfway along its travel, as in the middle of an
                // animation.
                drawer.switchPosition = 0.5;
                // A toggle switch is 40 wide but a step is only 36, so 10 more pixels are added:
                // the first one ends at x = 192 and this one starts at 198.
                painter.drawImage(QPoint(8 + 5 * Step + 10, 8 + row * Step), drawer.drawToggleSwitch());
                ++row;
            }
        }
    }

private:
    static constexpr int Step = 36;
};

[[maybe_unused]] const bool figures = gallery::registerState(TALVORA_GALLERY, "figures", [](QWidget* host) {
    host->layout()->addWidget(new Figures(host));
    return host;
});

} // namespace
