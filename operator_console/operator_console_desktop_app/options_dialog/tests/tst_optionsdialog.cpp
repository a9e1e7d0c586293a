/*
 * Tests the options dialog of the console: the order and titles of its pages, its rebuild after a
 * language change, and what popup, closing and deletion do to the widget inside it. The dialog is
 * one shared object from OptionsDialog::instance(), so it would carry over from test to test;
 * cleanup() puts the language back to English and drops the dialog in between. The page order test
 * works on an OptionsWidget from the fixture and compares it with pageTable(). Where an object is
 * expected to go through a deferred delete, the test delivers those deletes first and then looks
 * at a QPointer.
 */
#include "optionsdialogfixture.h"

#include "options_dialog/impl/loginoptionspage.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QLineEdit>
#include <QTest>

using namespace options_dialog_test;

namespace {

/// Every page of the console in the order of its tab list, with its English title.
const QList<QPair<QString, QString>>& pageTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The row number is the page's rank in the order test, so a new page has to go in at
    // its place, not simply at the end.
    static const QList<QPair<QString, QString>> table {
        { QStringLiteral("options_dialog_impl::GeneralOptionsPage"), QStringLiteral("General") },
        { QStringLiteral("PaletteOptionsPage"), QStringLiteral("Palette") },
        { QStringLiteral("options_dialog_impl::ViewOptionsPage"), QStringLiteral("View") },
        { QStringLiteral("options_dialog_impl::LoginOptionsPage"), QStringLiteral("Login") },
        { QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"), QStringLiteral("Proxy Settings") },
        { QStringLiteral("options_dialog_impl::EventsOptionsPage"), QStringLiteral("Notifications") },
        { QStringLiteral("options_dialog_impl::TextMessagePaneOptionsPage"), QStringLiteral("Message Pane") },
        { QStringLiteral("options_dialog_impl::TextMessageEditorOptionsPage"), QStringLiteral("Input Area") },
        { QStringLiteral("spell_checker_impl::SpellCheckerOptionsPage"), QStringLiteral("Spelling") },
        { QStringLiteral("options_dialog_impl::RoomTabPaneOptionsPage"), QStringLiteral("Chat Rooms") },
        { QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage"), QStringLiteral("Operators") },
        { QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"), QStringLiteral("Visitors") },
        { QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"), QStringLiteral("Geo-Location") },
        { QStringLiteral("options_dialog_impl::RegionalOptionsPage"), QStringLiteral("Regional") },
        { QStringLiteral("options_dialog_impl::DiagnosticsOptionsPage"), QStringLiteral("Diagnostics") },
    };
    return table;
}

// Gives the rank of a page, or -1 if the table lacks it. The order test relies on the -1: its
// running rank starts at -1 and has to grow, so an unlisted page fails there.
int tableIndexOf(const QString& pageName)
{
    for (int i = 0; i < pageTable().size(); ++i) {
        if (pageTable().at(i).first == pageName)
            return i;
    }
    return -1;
}

// Keeps the order in which optionsPages() returns the pages, since that order is what the test
// checks.
QStringList pageNames(OptionsWidget* widget)
{
    QStringList names;
    for (OptionsPage* page : widget->impl()->optionsPages())
        names.append(page->name());
    return names;
}

/// Edits the Login page of the dialog's widget, which then waits for Apply.
void editLoginPage(OptionsWidget* widget)
{
    widget->setCurrentOptionsPage(QStringLiteral("options_dialog_impl::LoginOptionsPage"));
    // The field is found by its object name, which must stay in step with the Login page.
    widget->findChild<QLineEdit*>(QStringLiteral("accountName"))->setText(QStringLiteral("edited"));
    // QVERIFY leaves only this helper when it fails. The test is then marked as failed, but the
    // caller goes on with its next line.
    QVERIFY(!widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

} // namespace

class tst_OptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void pagesInTableOrder_data();
    void pagesInTableOrder();
    void dialogIsRebuiltAfterLanguageChange();
    void popupSelectsThePage();
    void popupForAnotherProfileShowsThatProfile();
    void popupForAnotherProfileAsksAboutUnsavedChanges();
    void closingWithUnsavedChangesKeepsTheQuestionVisible();
    void deletingTheWidgetClosesTheDialog();
};

void tst_OptionsDialog::cleanup()
{
    // Each test starts without a dialog.
    Tr::setDisplayLanguage(Tr::English);
    // Serves here to get rid of the dialog: the old instance goes with the deferred deletes on the
    // next line, and the next call of instance() builds a new one. The language is set first, so
    // that the new one comes up in English.
    OptionsDialog::onDisplayLanguageChanged();
    widget_input::deliverDeferredDeletes();
}

void tst_OptionsDialog::pagesInTableOrder_data()
{
    QTest::addColumn<QString>("firstPage");
    // The rows differ only in the page opened first. The order of the pages must not depend on it.
    QTest::newRow("first page") << QString();
    QTest::newRow("notifications first") << QStringLiteral("options_dialog_impl::EventsOptionsPage");
    QTest::newRow("geo-location first") << QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage");
}

void tst_OptionsDialog::pagesInTableOrder()
{
    QFETCH(QString, firstPage);
    OptionsWidgetFixture fixture;
    OptionsWidget* widget = fixture.open(firstPage);
    const QStringList names = pageNames(widget);
    // The pages that exist in this build keep the table's order; the console's
    // own pages and those of the spell checker and the map are all there.
    int previous = -1;
    for (const QString& name : names) {
        const int index = tableIndexOf(name);
        // The rank must grow strictly, so gaps are allowed but swaps and duplicates are not.
        // General (0) followed by View (2) passes without Palette; Palette (1) after View (2)
        // fails, as 1 is not above 2.
        QVERIFY2(index > previous, qPrintable(name));
        previous = index;
        // The table holds English titles, so the widget has to be built while the display language
        // is English.
        QCOMPARE(widget->impl()->pageView()->stack()->findOptionsPageByName(name)->title(), pageTable().at(index).second);
    }
    // The loop above also passes when a page is absent, so presence is checked here. The operator
    // list and visitor list pages are in the table but are not demanded.
    for (const char* expected :
        { "options_dialog_impl::GeneralOptionsPage", "options_dialog_impl::ViewOptionsPage", "options_dialog_impl::LoginOptionsPage",
            "options_dialog_impl::NetworkProxyOptionsPage", "options_dialog_impl::EventsOptionsPage",
            "spell_checker_impl::SpellCheckerOptionsPage", "geo_location_map_view_impl::GeoLocationMapOptionsPage", "PaletteOptionsPage",
            "options_dialog_impl::TextMessagePaneOptionsPage", "options_dialog_impl::TextMessageEditorOptionsPage",
            "options_dialog_impl::RoomTabPaneOptionsPage", "options_dialog_impl::RegionalOptionsPage",
            "options_dialog_impl::DiagnosticsOptionsPage" })
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
}

void tst_OptionsDialog::dialogIsRebuiltAfterLanguageChange()
{
    // A QPointer turns null when the dialog is destroyed. Comparing addresses would prove little,
    // since the second dialog could be given the memory of the first.
    QPointer<OptionsDialog> first = OptionsDialog::instance();
    QCOMPARE(OptionsDialog::instance(), first.data());
    QCOMPARE(first->size(), QSize(730, 512));
    // A new dialog has no options widget; popup() supplies one for a profile.
    QCOMPARE(first->optionsWidget(), nullptr);

    Tr::setDisplayLanguage(Tr::German);
    OptionsDialog::onDisplayLanguageChanged();
    widget_input::deliverDeferredDeletes();
    QVERIFY(first.isNull());
    OptionsDialog* second = OptionsDialog::instance();
    QCOMPARE(second->size(), QSize(730, 512));
    // The page titles can be read only after popup() has filled the dialog. They must come out in
    // the language set before the dialog was built.
    second->popup(freshProfile(QStringLiteral("sprache")));
    QCOMPARE(second->optionsWidget()
                 ->impl()
                 ->pageView()
                 ->stack()
                 ->findOptionsPageByName(QStringLiteral("options_dialog_impl::GeneralOptionsPage"))
                 ->title(),
        QStringLiteral("Allgemein"));
}

void tst_OptionsDialog::popupSelectsThePage()
{
    OptionsDialog* dialog = OptionsDialog::instance();
    Profile* profile = freshProfile(QStringLiteral("paged"));
    dialog->popup(profile, QStringLiteral("options_dialog_impl::ViewOptionsPage"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), dialog->optionsWidget()->windowTitle());
    QCOMPARE(
        dialog->optionsWidget()->impl()->pageView()->currentOptionsPage()->name(), QStringLiteral("options_dialog_impl::ViewOptionsPage"));
    // An empty name keeps the page shown.
    dialog->popup(profile);
    // View is not the first page of the table, so a second popup that fell back to the first page
    // would fail here.
    QCOMPARE(
        dialog->optionsWidget()->impl()->pageView()->currentOptionsPage()->name(), QStringLiteral("options_dialog_impl::ViewOptionsPage"));
}

void tst_OptionsDialog::popupForAnotherProfileShowsThatProfile()
{
    OptionsDialog* dialog = OptionsDialog::instance();
    Profile* first = freshProfile(QStringLiteral("first"));
    Profile* second = freshProfile(QStringLiteral("second"));
    dialog->popup(first);
    // The widget is expected to die during the test, so it is held in a QPointer that can be asked
    // afterwards.
    QPointer<OptionsWidget> firstWidget = dialog->optionsWidget();
    dialog->popup(second);
    // The change of profile shows at once, before the old widget's deferred delete has been
    // delivered.
    QCOMPARE(dialog->optionsWidget()->profile(), second);
    QVERIFY(dialog->isVisible());
    widget_input::deliverDeferredDeletes();
    QVERIFY(firstWidget.isNull());
    // The old widget's end does not close the dialog that now shows the second.
    QVERIFY(dialog->isVisible());
    // One item means that the old widget has also left the layout, not just the screen.
    QCOMPARE(dialog->layout()->count(), 1);
}

void tst_OptionsDialog::popupForAnotherProfileAsksAboutUnsavedChanges()
{
    OptionsDialog* dialog = OptionsDialog::instance();
    Profile* first = freshProfile(QStringLiteral("first"));
    Profile* second = freshProfile(QStringLiteral("second"));
    dialog->popup(first);
    // A plain pointer is enough here, because the widget must survive the refused change of
    // profile.
    OptionsWidget* firstWidget = dialog->optionsWidget();
    editLoginPage(firstWidget);
    dialog->popup(second);
    // The first profile's edits are not dropped unasked.
    QCOMPARE(dialog->optionsWidget(), firstWidget);
    // Exactly one question may be open. It is left unanswered, and cleanup() removes it together
    // with the dialog.
    QCOMPARE(dialog->findChildren<UnsavedChangesBox*>().size(), 1);
}

void tst_OptionsDialog::closingWithUnsavedChangesKeepsTheQuestionVisible()
{
    OptionsDialog* dialog = OptionsDialog::instance();
    dialog->popup(freshProfile(QStringLiteral("closing")));
    editLoginPage(dialog->optionsWidget());
    dialog->close();
    // close() must be refused while the edits are pending, because the question is a child of the
    // dialog and would vanish with it.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChildren<UnsavedChangesBox*>().size(), 1);
}

void tst_OptionsDialog::deletingTheWidgetClosesTheDialog()
{
    OptionsDialog* dialog = OptionsDialog::instance();
    dialog->popup(freshProfile(QStringLiteral("deleted")));
    QVERIFY(dialog->isVisible());
    // Deleted directly and not by a deferred delete, so the dialog has to react within this
    // statement; the checks below deliver no events first. Unlike a change of profile, this leaves
    // no successor to show, and the dialog closes.
    delete dialog->optionsWidget();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->optionsWidget(), nullptr);
}

TALVORA_TEST_CLASS(tst_OptionsDialog)

#include "tst_optionsdialog.moc"
