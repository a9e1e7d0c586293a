/*
 * Tests date entry at three levels: the widget with its day, month and year boxes, the dialog that
 * wraps it with Apply and Cancel, and the edit field that opens the dialog and takes over its
 * answer. The widget tests pin how the boxes limit each other and wrap, the dialog tests cover its
 * answer, title and self-deletion, and the edit tests cover the start date, read-only mode and
 * display. Expected names and long dates come from the system locale, so the tests do not depend
 * on the machine's language.
 */
#include "qtaux_widgets_top/src/date_input/dateinputdialog.h"
#include "qtaux_widgets_top/src/date_input/dateinputwidget.h"
#include "qtaux_widgets_top/src/date_input/mdateedit.h"
#include "qtaux_widgets_top/src/date_input/monthspinbox.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"

#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using date_time_duration_impl::MonthSpinBox;

class tst_DateInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void startsTodayWithoutSignals();
    void dayFollowsTheMonth_data();
    void dayFollowsTheMonth();
    void dayFollowsTheYear();
    void wrapsAtTheEnds_data();
    void wrapsAtTheEnds();
    void monthNames();
    void dialogApplyAndCancel();
    void dialogTitle_data();
    void dialogTitle();
    void editStartDate_data();
    void editStartDate();
    void editAccepts_data();
    void editAccepts();
    void editShowsTheDate();
    void editOpensOneDialog();
};

void tst_DateInput::cleanup()
{
    // The display language is shared by the whole process, and dialogTitle() changes it. Resetting
    // it after each test row keeps the order of tests from mattering.
    Tr::setDisplayLanguage(Tr::English);
}

void tst_DateInput::startsTodayWithoutSignals()
{
    DateInputWidget widget(nullptr);
    QSignalSpy changed(&widget, &DateInputWidget::changed);
    const QDate today = QDate::currentDate();
    QCOMPARE(widget.date(), today);
    QCOMPARE(widget.dayBox()->value(), today.day());
    // The day box is limited to the length of the month shown, not to a fixed 31.
    QCOMPARE(widget.dayBox()->maximum(), today.daysInMonth());
    QCOMPARE(widget.monthBox()->value(), today.month());
    QCOMPARE(widget.yearBox()->value(), today.year());
    QCOMPARE(widget.yearBox()->minimum(), 1970);
    QCOMPARE(widget.yearBox()->maximum(), 2100);
    // Gives a queued or delayed signal the chance to arrive before the count is checked.
    QApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void tst_DateInput::dayFollowsTheMonth_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("expected");
    // A day that the new month lacks moves to that month's last day, so 31 January becomes 29
    // February in 2024 and 28 February in 2023.
    QTest::newRow("31 Jan to Feb, leap year") << QDate(2024, 1, 31) << 2 << QDate(2024, 2, 29);
    QTest::newRow("31 Jan to Feb, common year") << QDate(2023, 1, 31) << 2 << QDate(2023, 2, 28);
    QTest::newRow("31 Mar to Apr") << QDate(2023, 3, 31) << 4 << QDate(2023, 4, 30);
    QTest::newRow("15 Mar to Apr") << QDate(2023, 3, 15) << 4 << QDate(2023, 4, 15);
    // The last day of a month is not sticky: 28 February becomes 28 March, not 31 March.
    QTest::newRow("28 Feb to Mar") << QDate(2023, 2, 28) << 3 << QDate(2023, 3, 28);
}

void tst_DateInput::dayFollowsTheMonth()
{
    QFETCH(QDate, start);
    QFETCH(int, month);
    QFETCH(QDate, expected);
    DateInputWidget widget(nullptr);
    widget.setDate(start);
    QCOMPARE(widget.date(), start);
    // Created after setDate(), so only the month change is counted.
    QSignalSpy changed(&widget, &DateInputWidget::changed);
    widget.monthBox()->setValue(month);
    QCOMPARE(widget.date(), expected);
    QCOMPARE(widget.dayBox()->value(), expected.day());
    QCOMPARE(widget.dayBox()->maximum(), expected.daysInMonth());
    // At least one and not exactly one, as a clamped day may be reported as a change besides the
    // month.
    QVERIFY(changed.count() >= 1);
}

void tst_DateInput::dayFollowsTheYear()
{
    DateInputWidget widget(nullptr);
    widget.setDate(QDate(2024, 2, 29));
    // 2023 has no 29 February, so the day is clamped to 28. In 2028 the maximum rises to 29 again,
    // but the value is not restored.
    widget.yearBox()->setValue(2023);
    QCOMPARE(widget.date(), QDate(2023, 2, 28));
    // The day moved: a later leap year keeps it.
    widget.yearBox()->setValue(2028);
    QCOMPARE(widget.date(), QDate(2028, 2, 28));
    QCOMPARE(widget.dayBox()->maximum(), 29);
}

void tst_DateInput::wrapsAtTheEnds_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QDate>("expected");
    // Wrapping stays within its own box: stepping up from 30 April gives 1 April, not 1 May.
    QTest::newRow("day past the month's last") << QDate(2023, 4, 30) << QStringLiteral("day") << true << QDate(2023, 4, 1);
    QTest::newRow("day below 1") << QDate(2024, 2, 1) << QStringLiteral("day") << false << QDate(2024, 2, 29);
    QTest::newRow("year below 1970") << QDate(1970, 6, 15) << QStringLiteral("year") << false << QDate(2100, 6, 15);
    QTest::newRow("year past 2100") << QDate(2100, 6, 15) << QStringLiteral("year") << true << QDate(1970, 6, 15);
    // The year does not advance: December 2023 wraps to January 2023, and the day stays because
    // January also has 31 days.
    QTest::newRow("month past December") << QDate(2023, 12, 31) << QStringLiteral("month") << true << QDate(2023, 1, 31);
}

void tst_DateInput::wrapsAtTheEnds()
{
    QFETCH(QDate, start);
    QFETCH(QString, box);
    QFETCH(bool, up);
    QFETCH(QDate, expected);
    DateInputWidget widget(nullptr);
    widget.setDate(start);
    MSpinBox* spinBox = box == QLatin1String("day") ? widget.dayBox() : box == QLatin1String("year") ? widget.yearBox() : widget.monthBox();
    // Wrapping belongs to stepping, as done with the arrows, so the test steps the box and does
    // not set a value.
    if (up)
        spinBox->stepUp();
    else
        spinBox->stepDown();
    QCOMPARE(widget.date(), expected);
}

void tst_DateInput::monthNames()
{
    MonthSpinBox box(nullptr);
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(box.textFromValue(month), locale.standaloneMonthName(month, QLocale::ShortFormat));
    // Values outside 1 to 12 give an empty text, although the box's own range already keeps them
    // out.
    QCOMPARE(box.textFromValue(0), QString());
    QCOMPARE(box.textFromValue(13), QString());
    QCOMPARE(box.minimum(), 1);
    QCOMPARE(box.maximum(), 12);
}

void tst_DateInput::dialogApplyAndCancel()
{
    for (bool apply : { true, false }) {
        // Allocated on the heap because the dialog deletes itself once answered. The QPointer lets
        // the test see that happen after both buttons.
        QPointer<DateInputDialog> dialog = new DateInputDialog(nullptr);
        dialog->setYearRange(2000, 2030);
        dialog->setDate(QDate(2021, 7, 9));
        QSignalSpy accepted(dialog.data(), &DateInputDialog::accepted);
        (apply ? dialog->applyButton() : dialog->cancelButton())->click();
        // Only Apply reports a date; Cancel closes the dialog without the accepted signal.
        QCOMPARE(accepted.count(), apply ? 1 : 0);
        if (apply)
            QCOMPARE(accepted.at(0).at(0).toDate(), QDate(2021, 7, 9));
        QTRY_VERIFY(dialog.isNull());
    }
}

void tst_DateInput::dialogTitle_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << int(Tr::English) << QStringLiteral("Date Picker");
    QTest::newRow("German") << int(Tr::German) << QStringLiteral("Datumsauswahl");
    QTest::newRow("Chinese") << int(Tr::Chinese) << QStringLiteral("日期选择器");
    // A language without a translation of this title falls back to the English text.
    QTest::newRow("Vietnamese shows English") << int(Tr::Vietnamese) << QStringLiteral("Date Picker");
}

void tst_DateInput::dialogTitle()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    // Set before the dialog is constructed, so the title is looked up in the language under test.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    DateInputDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), title);
}

void tst_DateInput::editStartDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("start");
    QTest::newRow("past") << QDate(2001, 9, 3) << QDate(2001, 9, 3);
    QTest::newRow("today") << QDate::currentDate() << QDate::currentDate();
    // A date later than today is not used as the starting point: like an invalid date, it is
    // replaced by 1 January 1990. That lies inside the range 1980 to 2050 set by the test, so the
    // range does not alter it.
    QTest::newRow("future") << QDate::currentDate().addDays(1) << QDate(1990, 1, 1);
    QTest::newRow("invalid") << QDate() << QDate(1990, 1, 1);
}

void tst_DateInput::editStartDate()
{
    QFETCH(QDate, date);
    QFETCH(QDate, start);
    MDateEdit edit;
    edit.setYearRange(1980, 2050);
    edit.setDate(date);
    DateInputDialog* dialog = edit.createDateInputDialog();
    QCOMPARE(dialog->dateInputWidget()->date(), start);
    // The edit's year range has to reach the year box of each dialog it creates.
    QCOMPARE(dialog->dateInputWidget()->yearBox()->minimum(), 1980);
    QCOMPARE(dialog->dateInputWidget()->yearBox()->maximum(), 2050);
    delete dialog;
}

void tst_DateInput::editAccepts_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QDate>("accepted");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("emitted");
    QTest::newRow("new date") << false << QDate(2010, 5, 6) << QDate(2010, 5, 6) << 1;
    // Applying the date already held is not a change, so dateChanged stays silent.
    QTest::newRow("unchanged") << false << QDate(2001, 9, 3) << QDate(2001, 9, 3) << 0;
    // A read-only edit drops the answer even when a dialog is created and applied.
    QTest::newRow("read-only") << true << QDate(2010, 5, 6) << QDate(2001, 9, 3) << 0;
}

void tst_DateInput::editAccepts()
{
    QFETCH(bool, readOnly);
    QFETCH(QDate, accepted);
    QFETCH(QDate, expected);
    QFETCH(int, emitted);
    MDateEdit edit;
    edit.setDate(QDate(2001, 9, 3));
    edit.setReadOnly(readOnly);
    // isHidden() reads the button's own state. isVisible() would be false in both cases, as the
    // edit is never shown here.
    QVERIFY(edit.openButton()->isHidden() == readOnly);
    QSignalSpy changed(&edit, &MDateEdit::dateChanged);
    // Through the dialog, as the user would: start at the accepted date, Apply.
    DateInputDialog* dialog = edit.createDateInputDialog();
    dialog->setDate(accepted);
    dialog->applyButton()->click();
    QCOMPARE(edit.date(), expected);
    QCOMPARE(changed.count(), emitted);
    if (emitted > 0)
        QCOMPARE(changed.at(0).at(0).toDate(), expected);
    // The test must delete the dialog before an event loop runs, since an answered dialog goes
    // away by itself, as dialogApplyAndCancel() shows.
    delete dialog;
}

void tst_DateInput::editShowsTheDate()
{
    MDateEdit edit;
    QCOMPARE(edit.label()->text(), QStringLiteral("Undefined"));
    edit.setDate(QDate(2022, 3, 14));
    // Until a display format is set, the label uses the long date format of the system locale.
    // Setting a format rewrites the label at once, without a new date.
    QCOMPARE(edit.label()->text(), QLocale::system().toString(QDate(2022, 3, 14), QLocale::LongFormat));
    edit.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(edit.label()->text(), QStringLiteral("2022-03-14"));
}

void tst_DateInput::editOpensOneDialog()
{
    QWidget window;
    window.resize(600, 400);
    auto* first = new MDateEdit(&window);
    auto* second = new MDateEdit(&window);
    window.show();
    // Counts over all widgets of the application, so a dialog is found whatever its parent is.
    auto dialogs = [] {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += qobject_cast<DateInputDialog*>(widget) != nullptr ? 1 : 0;
        return count;
    };
    first->popupDateInputDialog();
    first->popupDateInputDialog();
    // The limit is per edit: a second popup from the same edit adds no dialog, while another edit
    // gets its own.
    QCOMPARE(dialogs(), 1);
    second->popupDateInputDialog();
    QCOMPARE(dialogs(), 2);
}

TALVORA_TEST_CLASS(tst_DateInput)
#include "tst_dateinput.moc"
