/*
 * Builds and tears down the surroundings of an options test: empty settings, a credential store in
 * memory, the configuration with one profile, and the options widgets made on request. A widget is
 * made for the profile, gets its pages, and is then shown and loaded; the static helpers find its
 * tabs, buttons and question boxes. The destructor takes it all down in reverse, widgets before
 * the configuration they use.
 */
#pragma once

#include "credential_store/memorycredentialstore.h"
#include "options_gui_kit/impl/apprestartrequiredbox.h"
#include "options_gui_kit/impl/optionspagetab.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/impl/optionspageview.h"
#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"
#include "test_support/widgetinput.h"
#include "testpages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTest>

namespace options_test {

/// A fresh store and registry with the test sections and the profile "p1",
/// and the widgets a test builds on them.
class OptionsFixture
{
public:
    OptionsFixture()
    {
        QSettings().clear();
        CredentialStore::setGlobal(&m_credentials);
        config = new ApplicationConfig(nullptr);
        registerTestSections(config);
        profile = config->getOrCreateProfile(QStringLiteral("p1"));
    }
    ~OptionsFixture()
    {
        // A window that deleted itself during the test has left a null pointer here, and deleting
        // null does nothing. The same holds for a parent listed twice: the first delete clears the
        // second entry.
        for (const QPointer<QWidget>& window : std::as_const(m_windows))
            delete window.data();
        // Objects that called deleteLater() may still be waiting. They go now, while the
        // configuration exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The store is a member, so it outlives this body and with it the configuration.
        delete config;
        CredentialStore::setGlobal(nullptr);
    }
    OptionsFixture(const OptionsFixture&) = delete;
    OptionsFixture& operator=(const OptionsFixture&) = delete;

    /// A widget with a text page of the given policy, then a number page and a
    /// switch page saving at once, shown at a desktop size and loaded.
    OptionsWidget* widgetWithPages(OptionsPage::AutoSavePolicy textPolicy, QWidget* parent = nullptr)
    {
        OptionsWidget* widget = emptyWidget(parent);
        text = new TextPage(widget, textPolicy);
        number = new NumberPage(widget, OptionsPage::SaveEachChange);
        switches = new SwitchPage(widget, OptionsPage::SaveEachChange);
        // The element type is spelled out because the three pointers differ in type and none could
        // be deduced.
        for (OptionsPage* page : std::initializer_list<OptionsPage*> { text, number, switches })
            widget->addOptionsPage(page);
        showAndLoad(widget);
        return widget;
    }

    OptionsWidget* emptyWidget(QWidget* parent = nullptr)
    {
        auto* widget = new OptionsWidget(profile, parent);
        // A given parent is deleted in place of the widget, which goes with it. It must therefore
        // be made with new, or be gone before the fixture ends.
        m_windows.append(parent != nullptr ? parent : widget);
        return widget;
    }

    /// Shown at 900 by 600 and past the first event-loop turn.
    static void showAndLoad(OptionsWidget* widget)
    {
        // For a widget inside a dialog this is the dialog, so the size applies to the whole
        // window.
        QWidget* window = widget->window();
        window->resize(900, 600);
        window->show();
        // A failure here returns from this function only; the caller goes on.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }

    static options_widget_impl::OptionsPageTabBar* tabBar(OptionsWidget* widget) { return widget->impl()->tabList()->tabBar(); }
    static options_widget_impl::OptionsPageTab* tab(OptionsWidget* widget, const OptionsPage* page)
    {
        return tabBar(widget)->findTab(page->name());
    }
    static QString tabText(OptionsWidget* widget, const OptionsPage* page) { return tab(widget, page)->titleLabel()->text(); }
    static MButton* button(OptionsWidget* widget, const char* objectName)
    {
        // Null when no button below the widget has that object name.
        return widget->findChild<MButton*>(QString::fromLatin1(objectName));
    }
    static void clickTab(OptionsWidget* widget, const OptionsPage* page) { widget_input::click(tab(widget, page)); }
    // Searches the whole window, so boxes of other widgets in the same window are found too.
    static QList<UnsavedChangesBox*> boxes(QWidget* widget) { return widget->window()->findChildren<UnsavedChangesBox*>(); }

    ApplicationConfig* config = nullptr; // Owned.
    Profile* profile = nullptr; // Not owned.
    TextPage* text = nullptr; // The pages of the last widgetWithPages().
    NumberPage* number = nullptr;
    SwitchPage* switches = nullptr;

private:
    MemoryCredentialStore m_credentials;
    QList<QPointer<QWidget>> m_windows;
};

} // namespace options_test
