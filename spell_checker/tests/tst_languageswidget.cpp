/*
 * Checks the options-page widget that shows the selected languages in a label and opens a list of
 * check boxes when the label is clicked. Selections set from code are filtered against the
 * languages the profile offers and put in code-unit order. The list opens in a tool panel under
 * the options widget, not under the languages widget, so the tests look for it there. Toggles in
 * the list go straight back into the selection, the label and the changed signal.
 */
#include "spell_checker/src/impl/languageslistwidget.h"
#include "spell_checker/src/impl/languageswidget.h"

#include "optionspagefixture.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

using spell_checker_impl::LanguagesListWidget;
using spell_checker_impl::LanguagesWidget;
using spell_checker_tests::OptionsPageFixture;

namespace {

// Deliberately not in code-unit order, which would be "English (USA)", "deutsch", "Русский"; the
// results below must come out in that order regardless.
const QList<QString> Available { QStringLiteral("deutsch"), QStringLiteral("English (USA)"), QStringLiteral("Русский") };

} // namespace

class tst_LanguagesWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectsOnlyAvailableNames_data();
    void selectsOnlyAvailableNames();
    void clickOpensOneListOverTheOptions();
    void togglesInTheListApplyAtOnce();
};

// The changes column counts signals from the second selection only, made on top of the one in the
// before column.
void tst_LanguagesWidget::selectsOnlyAvailableNames_data()
{
    QTest::addColumn<QList<QString>>("before");
    QTest::addColumn<QList<QString>>("names");
    QTest::addColumn<QList<QString>>("selected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("changes");

    // Code-unit order puts capital letters first.
    QTest::newRow("two, shown in code-unit order") << QList<QString> {} << QList<QString> { "deutsch", "English (USA)" }
                                                   << QList<QString> { "English (USA)", "deutsch" } << "English (USA), deutsch" << 1;
    // Selecting what is already selected isn't a change, so no signal is sent.
    QTest::newRow("the same again") << QList<QString> { "deutsch" } << QList<QString> { "deutsch" } << QList<QString> { "deutsch" }
                                    << "deutsch" << 0;
    // With its one name dropped the selection stays empty as it was, hence no signal, and the
    // label falls back to its prompt.
    QTest::newRow("unknown name dropped") << QList<QString> {} << QList<QString> { "Klingon" } << QList<QString> {} << "Choose Languages"
                                          << 0;
    QTest::newRow("unknown among known") << QList<QString> {} << QList<QString> { "Klingon", "Русский" } << QList<QString> { "Русский" }
                                         << "Русский" << 1;
    // Emptying a selection that had entries is a change, and the prompt returns.
    QTest::newRow("all cleared") << QList<QString> { "deutsch", "Русский" } << QList<QString> {} << QList<QString> {} << "Choose Languages"
                                 << 1;
}

void tst_LanguagesWidget::selectsOnlyAvailableNames()
{
    QFETCH(QList<QString>, before);
    QFETCH(QList<QString>, names);
    QFETCH(QList<QString>, selected);
    QFETCH(QString, label);
    QFETCH(int, changes);

    OptionsPageFixture fixture(Available);
    LanguagesWidget widget(fixture.profile, nullptr);
    // The label has no text until a selection is first set; even an empty selection then gives it
    // the prompt.
    QVERIFY(widget.label()->text().isEmpty());
    widget.setSelectedLanguages(before);
    // Attached after the first selection so that its signal isn't counted.
    QSignalSpy changed(&widget, &LanguagesWidget::changed);
    widget.setSelectedLanguages(names);
    QCOMPARE(widget.selectedLanguages(), selected);
    QCOMPARE(widget.label()->text(), label);
    QCOMPARE(changed.count(), changes);
    QVERIFY(!widget.isAvailable(QStringLiteral("Klingon")));
}

// Follows one list through opening, a repeated click, closing and reopening. The widget is a child
// of the fixture's options widget, which owns it, so it isn't deleted here.
void tst_LanguagesWidget::clickOpensOneListOverTheOptions()
{
    OptionsPageFixture fixture(Available);
    auto* widget = new LanguagesWidget(fixture.profile, fixture.optionsWidget);
    widget->setSelectedLanguages({ QStringLiteral("deutsch") });
    fixture.showAndLoad();
    widget->show();

    widget_input::click(widget->label());
    QList<ToolWidget*> panels = fixture.optionsWidget->findChildren<ToolWidget*>();
    QCOMPARE(panels.size(), 1);
    // The key carries the widget's address, which ties the panel to this one widget.
    QCOMPARE(panels.first()->key(),
        ToolWidgetKey(QStringLiteral("LanguagesListWidget"), QStringLiteral("p"), reinterpret_cast<qintptr>(widget)));
    QCOMPARE(panels.first()->windowTitle(), QStringLiteral("Choose Languages"));
    auto* list = panels.first()->findChild<LanguagesListWidget*>();
    QVERIFY(list != nullptr);
    QCOMPARE(list->languages().value(QStringLiteral("deutsch")), true);
    // The list offers every available language, not just the selected one, and its map puts the
    // names in code-unit order.
    QCOMPARE(list->languages().keys(), QList<QString>({ "English (USA)", "deutsch", "Русский" }));

    // A second click brings the open list forward instead of making another.
    widget_input::click(widget->label());
    QCOMPARE(fixture.optionsWidget->findChildren<ToolWidget*>().size(), 1);

    // Closed, it is gone; the next click builds a fresh one from the current selection.
    widget->setSelectedLanguages({ QStringLiteral("Русский") });
    panels.first()->close();
    // Closing leaves the deletion to a posted event, which ordinary event processing inside a
    // running test function may not deliver, so it is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(fixture.optionsWidget->findChildren<ToolWidget*>().size(), 0);
    widget_input::click(widget->label());
    // The pointer to the old list is stale after the deletion, so the new one has to be looked up.
    list = fixture.optionsWidget->findChild<LanguagesListWidget*>();
    QVERIFY(list != nullptr);
    QCOMPARE(list->languages().value(QStringLiteral("Русский")), true);
    // The selection was changed while the old list was still open, so a reused or cached state
    // would show "deutsch" as checked.
    QCOMPARE(list->languages().value(QStringLiteral("deutsch")), false);
}

void tst_LanguagesWidget::togglesInTheListApplyAtOnce()
{
    OptionsPageFixture fixture(Available);
    auto* widget = new LanguagesWidget(fixture.profile, fixture.optionsWidget);
    // Starts from an empty selection, so both boxes used below go from unchecked to checked.
    widget->setSelectedLanguages({});
    fixture.showAndLoad();
    widget_input::click(widget->label());
    auto* list = fixture.optionsWidget->findChild<LanguagesListWidget*>();
    QVERIFY(list != nullptr);

    QSignalSpy changed(widget, &LanguagesWidget::changed);
    // Index 1 is "deutsch" and index 0 "English (USA)", by the list's order. The selection and
    // label must update while the list stays open, without any confirmation.
    list->checkBoxes().at(1)->toggle();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget->label()->text(), QStringLiteral("deutsch"));
    list->checkBoxes().at(0)->toggle();
    QCOMPARE(changed.count(), 2);
    // "deutsch" was checked first but comes second: the selection is ordered by name, not by when
    // it was made.
    QCOMPARE(widget->selectedLanguages(), QList<QString>({ "English (USA)", "deutsch" }));
    QCOMPARE(widget->label()->text(), QStringLiteral("English (USA), deutsch"));
}

TALVORA_TEST_CLASS(tst_LanguagesWidget)

#include "tst_languageswidget.moc"
