// Menus, tool panels and splitters in the screenshot gallery.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"
#include "qtaux_widgets_middle/misc/toolbarseparatorwidget.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

/// Something for the layers to lie over: a few lines of a window.
void fillWindow(QWidget* host)
{
    host->setMinimumSize(600, 420);
    for (const char* line : { "Visitors on the site: 12", "Chats waiting: 2", "Operators online: 4" })
        host->layout()->addWidget(new MLabel(QString::fromUtf8(line), host));
    // The stretch takes the height left over and holds the lines at the top. Whatever is added to
    // the host's layout afterwards lands below it.
    static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
}

/// A panel's content: a short form, titled.
QWidget* inviteForm()
{
    // Created without a parent, because the function itself is handed to ToolWidget::popup() as a
    // factory. Whoever calls it has to take over the returned widget.
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("Invite an operator"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    auto* text = new MLabel(QStringLiteral("Anna Berg will join the chat with the visitor from Lisbon."), form);
    // The sentence may be wider than the form's minimum of 340, so it is allowed to break into
    // lines.
    text->setWordWrapEnabled(true);
    layout->addWidget(text);
    auto* note = new MLineEdit(form);
    note->setPlaceholderText(QStringLiteral("A note for Anna"));
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(new MButton(QStringLiteral("Cancel"), form));
    buttons->addWidget(new MButton(QStringLiteral("Invite"), form));
    layout->addLayout(buttons);
    form->setMinimumWidth(340);
    return form;
}

/// A pane filled with a background level of the palette, with a line of text.
class Pane : public QWidget
{
public:
    Pane(QPalette::ColorRole surface, const QString& text, QWidget* parent)
        : QWidget(parent)
        , m_surface(surface)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new MLabel(text, this));
        layout->addStretch(1);
    }

protected:
    // The pane keeps the role and looks the colour up in each paint, so a repaint after a palette
    // change picks up the new colour.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), MPalette::instance(this)->qpalette().color(m_surface));
    }

private:
    QPalette::ColorRole m_surface;
};

[[maybe_unused]] const bool menu = gallery::registerState(TALVORA_GALLERY, "menu", [](QWidget* host) {
    fillWindow(host);
    // The host is the menu's parent and deletes it along with itself. The actions below get the
    // menu as their parent for the same reason.
    auto* menu = new MMenu(host);
    menu->addTitle(QStringLiteral("Chat with a visitor from Lisbon"));
    menu->addText(QStringLiteral("The visitor has been waiting for 3 minutes. Choose what to do with the chat."));
    menu->addAction(new MAction(Glyphs::circleCheckMark(), QStringLiteral("Accept the chat"), menu));
    menu->addAction(new MAction(Glyphs::plus(), QStringLiteral("Invite a colleague"), menu));
    // A plain QAction serves as the separator, while the other entries built by hand are MAction
    // objects, which carry the default and destructive marks used below.
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
    menu->addAction(QStringLiteral("Copy the visitor's address"));
    MAction* disabled = menu->addAction(QStringLiteral("Send a file (not allowed)"));
    disabled->setEnabled(false);
    menu->beginSection();
    auto* cancel = new MAction(QStringLiteral("Cancel"), menu);
    cancel->setDefault(true);
    auto* leave = new MAction(QStringLiteral("Leave the chat"), menu);
    leave->setDestructive(true);
    // Both actions are passed in one call with a horizontal orientation, unlike the entries above,
    // which are added one by one.
    menu->addActions({ leave, cancel }, Qt::Horizontal);
    menu->setCenterAligned(true);
    menu->popup();
    return host;
});

[[maybe_unused]] const bool dockedPanel = gallery::registerState(TALVORA_GALLERY, "tool_panel_docked", [](QWidget* host) {
    fillWindow(host);
    // The last part of the key is 1 here and 2 in the undocked state, so the two panels never
    // share a key although name and group are the same.
    ToolWidget::popup(inviteForm, host, ToolWidgetKey(QStringLiteral("GalleryInvite"), QStringLiteral("Sales"), 1));
    return host;
});

[[maybe_unused]] const bool undockedPanel = gallery::registerState(TALVORA_GALLERY, "tool_panel_undocked", [](QWidget* host) {
    fillWindow(host);
    ToolWidgetOptions options;
    options.undocked = true;
    // Same form and host as in the docked state; the options make the difference.
    ToolWidget* panel
        = ToolWidget::popup(inviteForm, host, ToolWidgetKey(QStringLiteral("GalleryInvite"), QStringLiteral("Sales"), 2), options);
    QWidget* window = panel->window();
    // Gone with the state, before the next one opens a panel of the same key.
    QObject::connect(host, &QObject::destroyed, window, [window] { delete window; });
    // The undocked panel stands in its own window, so that window is returned in place of the
    // host.
    return window;
});

[[maybe_unused]] const bool splitter = gallery::registerState(TALVORA_GALLERY, "splitter", [](QWidget* host) {
    host->setMinimumSize(560, 300);
    auto* toolBar = new QHBoxLayout;
    toolBar->addWidget(new MButton(Glyphs::paperClip(), host));
    toolBar->addWidget(new MButton(Glyphs::snippingTool(), host));
    // A vertical line divides the buttons within the row; the horizontal one further down divides
    // the row from the splitter.
    toolBar->addWidget(new ToolBarSeparatorWidget(Qt::Vertical, host));
    toolBar->addWidget(new MButton(Glyphs::search(), host));
    toolBar->addStretch(1);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(toolBar);
    auto* splitter = new SplitterWidget(host);
    // The panes use two different palette roles, so that the boundary between them can be seen
    // where the palette tells the roles apart.
    splitter->setFirstWidget(new Pane(QPalette::Base, QStringLiteral("Rooms"), splitter));
    splitter->setSecondWidget(new Pane(QPalette::Window, QStringLiteral("Messages of the selected room"), splitter));
    // The extent is given in device-independent units and converted for the host's screen.
    splitter->setPreferredMainWidgetExtent(DpiInfo(host).dipToLogicalX(160));
    host->layout()->addWidget(new ToolBarSeparatorWidget(Qt::Horizontal, host));
    host->layout()->addWidget(splitter);
    // Works only after addWidget(), since the layout has to find the splitter among its items. The
    // factor gives the splitter the spare height, and the tool bar row keeps its own.
    static_cast<QVBoxLayout*>(host->layout())->setStretchFactor(splitter, 1);
    return host;
});

} // namespace
