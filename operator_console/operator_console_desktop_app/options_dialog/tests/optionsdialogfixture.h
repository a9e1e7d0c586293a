#pragma once

#include "application_config_core/profile.h"
#include "config/config.h"
#include "credential_store/memorycredentialstore.h"
#include "options_dialog/optionsdialog.h"
#include "options_gui_kit/impl/optionspageview.h"
#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace options_dialog_test {

/// Passwords saved by the tests stay in memory.
inline MemoryCredentialStore& useMemoryCredentialStore()
{
    static MemoryCredentialStore store;
    CredentialStore::setGlobal(&store);
    return store;
}

/// The page's child of that type and object name.
template <typename Child> Child* childOf(QWidget* page, const char* objectName)
{
    return page->findChild<Child*>(QString::fromLatin1(objectName));
}

/// A profile of that name with the default settings.
inline Profile* freshProfile(const QString& name)
{
    useMemoryCredentialStore();
    Config::global()->deleteProfile(name);
    return Config::global()->getOrCreateProfile(name);
}

/// The console's options widget of a fresh profile, shown and loaded, and
/// deleted with the fixture.
class OptionsWidgetFixture
{
public:
    explicit OptionsWidgetFixture(const QString& profileName = QStringLiteral("options"))
        : profile(freshProfile(profileName))
    { }
    ~OptionsWidgetFixture()
    {
        delete widget.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OptionsWidgetFixture(const OptionsWidgetFixture&) = delete;
    OptionsWidgetFixture& operator=(const OptionsWidgetFixture&) = delete;

    /// The console's widget with all its pages, on the named page.
    OptionsWidget* open(const QString& pageName)
    {
        widget = OptionsDialog::createOptionsWidget(profile, nullptr);
        showAndLoad();
        widget->setCurrentOptionsPage(pageName);
        return widget;
    }

    /// A widget with only these pages, on the first one: quicker to build.
    template <typename... Pages> OptionsWidget* openWith()
    {
        widget = new OptionsWidget(profile, nullptr);
        (widget->addOptionsPage(new Pages(widget)), ...);
        showAndLoad();
        return widget;
    }

    template <typename Page> Page* page() const
    {
        for (OptionsPage* candidate : widget->impl()->optionsPages()) {
            if (auto* found = qobject_cast<Page*>(candidate))
                return found;
        }
        return nullptr;
    }

    template <typename Child> Child* child(const char* objectName) const
    {
        return widget->findChild<Child*>(QString::fromLatin1(objectName));
    }

    void clickButton(const char* objectName) const { child<MButton>(objectName)->click(); }

    Profile* profile;
    QPointer<OptionsWidget> widget;

private:
    void showAndLoad()
    {
        widget->resize(900, 640);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            qWarning("The options widget was not exposed");
        QCoreApplication::processEvents();
    }
};

} // namespace options_dialog_test
