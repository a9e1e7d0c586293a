// The options widget in the screenshot gallery: three pages with one changed
// and waiting for Apply, the carousel form of a narrow widget (tab list and
// page), and the unsaved-changes box over a changed page.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace options_gallery {

/// A page of fixed values: it shows controls and stores nothing.
class DemoPage : public OptionsPage
{
    Q_OBJECT

public:
    // The column layout exists before any derived constructor body runs, which is where the groups
    // are added.
    DemoPage(OptionsWidget* widget, const QString& title, const SvgIcon& icon)
        : OptionsPage(widget)
        , m_column(new QVBoxLayout(this))
    {
        setTitle(title);
        setIcon(icon);
        m_column->setContentsMargins(0, 0, 0, 0);
    }

    void save() override { }

protected:
    // The group gets its layout here because addCheckBox() and LoginPage add controls through
    // group->layout(), which would be null otherwise.
    MGroupBox* addGroup(const QString& title)
    {
        auto* group = new MGroupBox(title, this);
        (new QVBoxLayout(group))->setSpacing(DpiInfo(this).dipToLogicalY(6));
        m_column->addWidget(group);
        return group;
    }
    // Registers the box with watchForChange() itself. Controls added by other means, such as the
    // text fields of LoginPage, have to be registered by their page.
    MCheckBox* addCheckBox(MGroupBox* group, const QString& text, MCheckBox::Mode mode = MCheckBox::CheckBox)
    {
        auto* box = new MCheckBox(text, group);
        box->setMode(mode);
        group->layout()->addWidget(box);
        watchForChange(box);
        return box;
    }
    // Call this last: the stretch takes the spare height and keeps the groups at the top, and a
    // group added afterwards would land below it.
    void finish() { m_column->addStretch(1); }

private:
    QVBoxLayout* m_column; // Owned by the page.
};

class LoginPage : public DemoPage
{
    Q_OBJECT

public:
    explicit LoginPage(OptionsWidget* widget)
        : DemoPage(widget, QStringLiteral("Login"), Glyphs::edit())
    {
        // Keeps an edit pending until Apply, which the states showing a modified page depend on.
        setAutoSavePolicy(SaveOnApply);
        MGroupBox* group = addGroup(QStringLiteral(" Account "));
        m_company->setObjectName(QStringLiteral("companyLogin"));
        m_company->setLabelText(QStringLiteral("Company login"));
        m_operator->setLabelText(QStringLiteral("Operator login"));
        for (MTextField* field : { m_company, m_operator }) {
            group->layout()->addWidget(field);
            watchForChange(field);
        }
        m_remember = addCheckBox(group, QStringLiteral("Remember password"));
        finish();
    }

    // The argument is ignored, as the values are fixed. They are the baseline that
    // changedLoginPageIn() departs from.
    void load(bool) override
    {
        m_company->setText(QStringLiteral("northwind"));
        m_operator->setText(QStringLiteral("anna"));
        m_remember->setChecked(true);
    }

    MTextField* company() const { return m_company; }

private:
    // These initialisers run after the DemoPage constructor and before the body of this one, so
    // the body can use both fields. Adding them to the group's layout later moves them from the
    // page to the group.
    MTextField* m_company = new MTextField(this);
    MTextField* m_operator = new MTextField(this);
    MCheckBox* m_remember = nullptr;
};

class NotificationsPage : public DemoPage
{
    Q_OBJECT

public:
    explicit NotificationsPage(OptionsWidget* widget)
        : DemoPage(widget, QStringLiteral("Notifications"), Glyphs::information())
    {
        MGroupBox* group = addGroup(QStringLiteral("When a visitor calls"));
        m_sound = addCheckBox(group, QStringLiteral("Play a sound"));
        m_notify = addCheckBox(group, QStringLiteral("Show a notification in the corner of the screen"));
        m_raise = addCheckBox(group, QStringLiteral("Bring the window to the front"));
        finish();
    }

    void load(bool) override
    {
        m_sound->setChecked(true);
        m_notify->setChecked(false);
        m_raise->setChecked(true);
    }

private:
    // Set only in the constructor body and used by load() without a check, so load() must not run
    // before construction is complete.
    MCheckBox* m_sound;
    MCheckBox* m_notify;
    MCheckBox* m_raise;
};

class NetworkPage : public DemoPage
{
    Q_OBJECT

public:
    explicit NetworkPage(OptionsWidget* widget)
        : DemoPage(widget, QStringLiteral("Network"), Glyphs::settings())
    {
        MGroupBox* group = addGroup(QStringLiteral("Proxy"));
        // The only one of the three buttons that is kept, because load() checks it; the other two
        // are just shown.
        m_system = addCheckBox(group, QStringLiteral("Use the system proxy settings"), MCheckBox::RadioButton);
        addCheckBox(group, QStringLiteral("Direct connection"), MCheckBox::RadioButton);
        addCheckBox(group, QStringLiteral("Custom proxy server"), MCheckBox::RadioButton);
        finish();
    }

    void load(bool) override { m_system->setChecked(true); }

private:
    MCheckBox* m_system;
};

} // namespace options_gallery

namespace {

using namespace options_gallery;

const char* const Component = "options_gui_kit";

/// The widget with its three pages in the host, past its first load.
OptionsWidget* optionsWidgetIn(QWidget* host, LoginPage** login = nullptr)
{
    // Every state starts without a remembered page.
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    // Every state asks for the same profile name, so states are not kept apart by their profile.
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(QStringLiteral("Support"));
    auto* widget = new OptionsWidget(profile, host);
    auto* loginPage = new LoginPage(widget);
    // The order here is the order in which pages are added, with the login page first. The list
    // type is spelled out because the three pointers have different types and none could be
    // deduced.
    for (OptionsPage* page : std::initializer_list<OptionsPage*> { loginPage, new NotificationsPage(widget), new NetworkPage(widget) })
        widget->addOptionsPage(page);
    // Optional result for callers that go on to edit the login page; the carousel states leave it
    // out.
    if (login != nullptr)
        *login = loginPage;
    // The host must already have a layout, as this is not checked.
    host->layout()->addWidget(widget);
    // The first load runs on the next turn; the states edit after it.
    QCoreApplication::processEvents();
    return widget;
}

/// Shows the login page with a changed company login.
LoginPage* changedLoginPageIn(QWidget* host, int widthInDip, int heightInDip)
{
    LoginPage* login = nullptr;
    OptionsWidget* widget = optionsWidgetIn(host, &login);
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(widthInDip), dpi.dipToLogicalY(heightInDip));
    // Pages are chosen by name(), not by the title shown in the tab.
    widget->setCurrentOptionsPage(login->name());
    // Has to come after the first load, which would put "northwind" back. The longer text differs
    // from the loaded one, so the page counts as changed.
    login->company()->setText(QStringLiteral("northwind-traders"));
    return login;
}

// The constant exists only for its initialiser, which registers the state at program start. The
// lambda runs later, when the gallery supplies a host.
[[maybe_unused]] const bool modified = gallery::registerState(Component, "options_widget_modified", [](QWidget* host) {
    changedLoginPageIn(host, 620, 360);
    return host;
});

[[maybe_unused]] const bool carouselTabs = gallery::registerState(Component, "options_widget_carousel_tabs", [](QWidget* host) {
    OptionsWidget* widget = optionsWidgetIn(host);
    const DpiInfo dpi(host);
    // At 400 DIP the widget takes its carousel form, unlike the 620 DIP of the modified state. No
    // page is chosen, so the tab list stays in view.
    widget->setFixedSize(dpi.dipToLogicalX(400), dpi.dipToLogicalY(360));
    return host;
});

[[maybe_unused]] const bool carouselPage = gallery::registerState(Component, "options_widget_carousel_page", [](QWidget* host) {
    OptionsWidget* widget = optionsWidgetIn(host);
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(400), dpi.dipToLogicalY(360));
    // The host is sized and shown before the page is chosen, so the slide runs in a visible
    // widget.
    host->adjustSize();
    host->show();
    // The page's name is its class name with the namespace, so renaming or moving
    // NotificationsPage means changing this text too.
    widget->setCurrentOptionsPage(QStringLiteral("options_gallery::NotificationsPage"));
    // The page slides in; the picture shows where it lands.
    QEventLoop loop;
    // Waits for the nominal length of the slide, frames times interval, plus 200 ms of slack. A
    // local event loop is used because a plain sleep would also stop the timers that drive the
    // animation.
    QTimer::singleShot(
        CarouselWidgetTransitionAnimator::FrameCount * CarouselWidgetTransitionAnimator::FrameIntervalMs + 200, &loop, &QEventLoop::quit);
    loop.exec();
    return host;
});

[[maybe_unused]] const bool unsavedChangesBox = gallery::registerState(Component, "options_widget_unsaved_changes", [](QWidget* host) {
    LoginPage* login = changedLoginPageIn(host, 620, 360);
    host->adjustSize();
    host->show();
    // Asks about the edit made in changedLoginPageIn(); without a changed page there would be
    // nothing to ask.
    login->optionsWidget()->impl()->checkUnsavedChanges();
    return host;
});

} // namespace

#include "gallery_options_widget.moc"
