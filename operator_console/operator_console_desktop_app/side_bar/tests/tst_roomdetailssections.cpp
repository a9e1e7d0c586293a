/*
 * Exercises the visitor survey, general and technology sections of the room details the way the
 * side bar uses them: values go in through the update calls, and what the operator would see,
 * click or copy is read back from the labels. Most tests build a fresh Pane, which owns all three
 * sections, so no widget state passes from one test to the next. Where positions or heights
 * matter, the pane has to be settled before anything is measured. The display language is shared
 * by the whole process, so the tests that change it put it back before they compare.
 */
#include "qtaux_core_base/outsidetext.h"
#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/roomdetailsgeneralinfo.h"
#include "side_bar/src/impl/roomdetailsinfowidget.h"
#include "side_bar/src/impl/roomdetailsprechatsurveyinfo.h"
#include "side_bar/src/impl/roomdetailstechnologyinfo.h"
#include "side_bar/src/impl/roomdetailstextlabel.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/openedlinks.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include <memory>

using namespace side_bar_impl;

namespace {

using Pairs = RoomDetailsPreChatSurveyInfo::Pairs;

/// The sections in a pane of the side bar's width, shown.
struct Pane
{
    // The sections get the widget as their parent, so it owns them and the raw pointers stay valid
    // exactly as long as the Pane. The window is really shown, because isVisible() is false for
    // every child of a window that is not, and the visibility checks below would then say nothing.
    // The width is fixed while the height stays free, so text wraps at a known width and the pane
    // can grow downwards.
    explicit Pane(int width = 260)
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignTop);
        survey = new RoomDetailsPreChatSurveyInfo(&widget);
        general = new RoomDetailsGeneralInfo(&widget);
        technology = new RoomDetailsTechnologyInfo(&widget);
        layout->addWidget(survey);
        layout->addWidget(general);
        layout->addWidget(technology);
        widget.setFixedWidth(width);
        widget.show();
    }

    // Wrapped text makes heights depend on widths, so one layout pass may still rest on an earlier
    // width. Each round delivers the pending layout events and then fits the pane to its new size
    // hint, which can post further events for the next round. The number of rounds is fixed, so a
    // layout that never comes to rest cannot hang the test. Call it before reading a position or a
    // height.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            widget.adjustSize();
        }
    }

    QWidget widget;
    RoomDetailsPreChatSurveyInfo* survey;
    RoomDetailsGeneralInfo* general;
    RoomDetailsTechnologyInfo* technology;
};

// The texts keep the order of the labels, so comparing the result with an expected list checks the
// number of rows and their order as well as the wording.
QStringList plainTexts(const QList<RoomDetailsTextLabel*>& labels)
{
    QStringList texts;
    for (const RoomDetailsTextLabel* label : labels)
        texts.append(label->toPlainText());
    return texts;
}

/// The point of the label's text at that character, in viewport coordinates.
QPoint pointOfCharacter(RoomDetailsTextLabel* label, int position)
{
    // A cursor of its own leaves the label's cursor and selection as they were.
    QTextCursor cursor(label->document());
    cursor.setPosition(position);
    // The cursor's rectangle is the thin bar in front of the character, so the point moves two
    // pixels to the right to land on the character itself. It is only meaningful after the label
    // has been laid out. Viewport coordinates are what a mouse click sent to the viewport expects.
    return label->cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

// The room details sections: which rows show, how survey values become
// links, the copied blocks, the labels' height and their text menu.
class tst_RoomDetailsSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs the private slots in the order of their declaration and finds a test's table by
    // the test's name with _data added, so the two have to be renamed together.
    void rowsShowOnlyWithText_data();
    void rowsShowOnlyWithText();
    void surveyValuesLinkOnlyWebAndMail_data();
    void surveyValuesLinkOnlyWebAndMail();
    void clickedSurveyLinkGoesToTheHelper_data();
    void clickedSurveyLinkGoesToTheHelper();
    void customFieldRepeatingAnAnswerShowsOnce_data();
    void customFieldRepeatingAnAnswerShowsOnce();
    void customFieldsFollowAChangedAnswer();
    void repeatedUpdateKeepsTheRowsAndTheirSelection();
    void emptySurveyListRemovesTheRows();
    void plainTextBlocks();
    void labelFollowsItsWrappedText();
    void menuWording_data();
    void menuWording();
    void labelMenuHasTheToolkitsWording();
};

// Position i in the texts, in the flags and in the section's rows() means the same row, so a new
// row placed among the first four would have to be added here at the same place. The last case
// leaves a gap in the middle: the host row hides while the rows on both sides of it stay.
void tst_RoomDetailsSections::rowsShowOnlyWithText_data()
{
    QTest::addColumn<QStringList>("generalTexts"); // IP, host, location, local time
    QTest::addColumn<QList<bool>>("rowsShown");
    QTest::addColumn<bool>("sectionShown");

    QTest::newRow("nothing") << QStringList { "", "", "", "" } << QList<bool> { false, false, false, false } << false;
    QTest::newRow("ip only") << QStringList { "192.0.2.7", "", "", "" } << QList<bool> { true, false, false, false } << true;
    QTest::newRow("all but host") << QStringList { "192.0.2.7", "", "Germany", "11:00" } << QList<bool> { true, false, true, true } << true;
}

void tst_RoomDetailsSections::rowsShowOnlyWithText()
{
    QFETCH(QStringList, generalTexts);
    QFETCH(QList<bool>, rowsShown);
    QFETCH(bool, sectionShown);

    Pane pane;
    // Every row filled first, then set as the row says: emptying the last row hides the section too.
    pane.general->updateIPInfo(QStringLiteral("x"));
    pane.general->updateHostInfo(QStringLiteral("x"));
    pane.general->updateLocationInfo(QImage(), QStringLiteral("x"));
    pane.general->updateLocalTimeInfo(QStringLiteral("x"));
    // Confirms the starting state, so that a section hidden further down was hidden by the emptied
    // rows and not merely never shown.
    QVERIFY(pane.general->isVisible());
    pane.general->updateIPInfo(generalTexts.at(0));
    pane.general->updateHostInfo(generalTexts.at(1));
    pane.general->updateLocationInfo(QImage(), generalTexts.at(2));
    pane.general->updateLocalTimeInfo(generalTexts.at(3));

    // The rows are asked for isHidden(), their own flag, and not for isVisible(), which would also
    // be false for a filled row inside a hidden section.
    for (int i = 0; i < rowsShown.size(); ++i)
        QCOMPARE(!pane.general->rows().at(i)->isHidden(), rowsShown.at(i));
    QCOMPARE(pane.general->isVisible(), sectionShown);

    // This also runs when the section is already hidden, as after the "nothing" case, so clearing
    // twice over must be harmless.
    pane.general->clear();
    QVERIFY(pane.general->isHidden());
    // Clearing keeps the icons.
    QVERIFY(!pane.general->rows().at(RoomDetailsGeneralInfo::IpRow)->iconLabel()->pixmap().isNull());
}

void tst_RoomDetailsSections::surveyValuesLinkOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("anchors");

    QTest::newRow("web address") << "see https://shop.example/a?b=1 now" << QStringList { "https://shop.example/a?b=1" };
    QTest::newRow("www address") << "www.shop.example" << QStringList { "http://www.shop.example" };
    QTest::newRow("mail address") << "anna@example.com" << QStringList { "mailto:anna@example.com" };
    QTest::newRow("ftp address") << "ftp://files.example/x" << QStringList {};
    QTest::newRow("javascript") << "javascript:alert(1)" << QStringList {};
    QTest::newRow("markup") << "<b>bold</b> <a href=\"file:///etc/passwd\">f</a>" << QStringList {};
}

void tst_RoomDetailsSections::surveyValuesLinkOnlyWebAndMail()
{
    QFETCH(QString, value);
    QFETCH(QStringList, anchors);

    Pane pane;
    // The name is given as markup and the value as plain text. The font tag around "Note:"
    // therefore disappears from the label's text, while tags inside the value must still be
    // readable in it.
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("<font color=#ff808080>Note:</font>"), value } });
    QCOMPARE(pane.survey->surveyLabels().size(), 1);
    RoomDetailsTextLabel* label = pane.survey->surveyLabels().first();
    // The expected value goes through OutsideText::isolated() too, so the test does not depend on
    // what that call puts around the text.
    QCOMPARE(label->toPlainText(), QStringLiteral("Note: ") + OutsideText::isolated(value));
    QCOMPARE(richTextAnchors(label->toHtml()), anchors);
    if (!anchors.isEmpty()) {
        // HexRgb leaves the alpha out, giving the form #rrggbb. The colour comes from the label's
        // own palette, so the check holds for whatever colours are in use.
        const QString linkColor = MPalette::instance(label)->link.name(QColor::HexRgb);
        QVERIFY2(
            pane.survey->wrapHttpURLs(value).contains(QStringLiteral("color:") + linkColor), qPrintable(pane.survey->wrapHttpURLs(value)));
    }
}

void tst_RoomDetailsSections::clickedSurveyLinkGoesToTheHelper_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("mail") << "anna@example.com" << QList<QUrl> { QUrl("mailto:anna@example.com") };
    QTest::newRow("web") << "https://shop.example/" << QList<QUrl> { QUrl("https://shop.example/") };
    QTest::newRow("javascript") << "javascript:alert(1)" << QList<QUrl> {};
}

void tst_RoomDetailsSections::clickedSurveyLinkGoesToTheHelper()
{
    QFETCH(QString, value);
    QFETCH(QList<QUrl>, opened);

    // It has to exist before the click, because its list of addresses is what the test compares
    // afterwards.
    OpenedLinks links;
    Pane pane;
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("N:"), value } });
    // The click goes to a point computed from the text layout, so the layout must be final first.
    pane.settle();
    RoomDetailsTextLabel* label = pane.survey->surveyLabels().first();
    const QPoint point = pointOfCharacter(label, int(label->toPlainText().indexOf(value)));
    QTest::mouseClick(label->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(links.m_urls, opened);
    // With openExternalLinks on, QTextBrowser would pass links to the desktop by itself and not
    // leave the decision to the section's code.
    QVERIFY(!label->openExternalLinks());
}

// A custom field counts as a repeat only if both name and value match an answer. The name here
// carries a font tag while the answer's name is the bare "Email:", so the names have to be
// compared without their markup. In the last case the repeated field is dropped and "Plan" stays,
// which shows that the choice is made per field and not for the whole list.
void tst_RoomDetailsSections::customFieldRepeatingAnAnswerShowsOnce_data()
{
    QTest::addColumn<Pairs>("customFields");
    QTest::addColumn<QStringList>("shownCustomFields");

    const QString name = QStringLiteral("<font color=#ff808080>Email:</font>");
    QTest::newRow("same name and value") << Pairs { { name, "anna@example.com" } } << QStringList {};
    QTest::newRow("other value") << Pairs { { name, "other@example.com" } }
                                 << QStringList { "Email: " + OutsideText::isolated(QStringLiteral("other@example.com")) };
    QTest::newRow("one repeats, one not") << Pairs { { name, "anna@example.com" }, { QStringLiteral("Plan:"), "gold" } }
                                          << QStringList { "Plan: " + OutsideText::isolated(QStringLiteral("gold")) };
}

void tst_RoomDetailsSections::customFieldRepeatingAnAnswerShowsOnce()
{
    QFETCH(Pairs, customFields);
    QFETCH(QStringList, shownCustomFields);

    Pane pane;
    // The answers go in first, so there is something to compare the custom fields with when they
    // arrive.
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("Email:"), QStringLiteral("anna@example.com") } });
    pane.survey->updateCustomFieldsInfo(customFields);
    QCOMPARE(plainTexts(pane.survey->customFieldLabels()), shownCustomFields);
    // The custom fields stand 4 dip above the page rows, and nothing when there are none.
    QCOMPARE(pane.survey->customFieldsLayout()->contentsMargins().bottom(),
        shownCustomFields.isEmpty() ? 0 : DpiInfo(pane.survey).dipToLogicalY(4));
    // The copied block leaves the custom fields out.
    QVERIFY(!pane.survey->toPlainText().contains(QLatin1String("Plan")));
}

// The same custom fields are sent twice and must give different results, because the answers
// changed in between. A shortcut that skips the second call as "same fields as before" would keep
// the field hidden, so whether anything changed has to be judged against the current answers too.
void tst_RoomDetailsSections::customFieldsFollowAChangedAnswer()
{
    Pane pane;
    const Pairs fields { { QStringLiteral("Email:"), QStringLiteral("anna@example.com") } };
    pane.survey->updatePreChatSurveyInfo(fields);
    pane.survey->updateCustomFieldsInfo(fields);
    QVERIFY(pane.survey->customFieldLabels().isEmpty());

    // The visitor changed the answer; the site's field, sent again unchanged, now differs from it.
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("Email:"), QStringLiteral("anna@new.example") } });
    pane.survey->updateCustomFieldsInfo(fields);
    QCOMPARE(plainTexts(pane.survey->customFieldLabels()),
        QStringList { "Email: " + OutsideText::isolated(QStringLiteral("anna@example.com")) });
}

// Guards the operator's selection: updates arrive while text is being selected for copying, and an
// update without news must not disturb it. One label of each kind is watched, namely an answer, a
// custom field, the current page and a row of the general section.
void tst_RoomDetailsSections::repeatedUpdateKeepsTheRowsAndTheirSelection()
{
    Pane pane;
    const Pairs answers { { QStringLiteral("Name:"), QStringLiteral("Anna") } };
    const Pairs fields { { QStringLiteral("Order:"), QStringLiteral("#10452") } };
    pane.survey->updatePreChatSurveyInfo(answers);
    pane.survey->updateCustomFieldsInfo(fields);
    pane.survey->updateCurrentPageInfo(QStringLiteral("<p>Current page: https://shop.example/</p>"));
    pane.general->updateHostInfo(QStringLiteral("dsl.example.net"));
    QList<RoomDetailsTextLabel*> labels { pane.survey->surveyLabels().first(), pane.survey->customFieldLabels().first(),
        pane.survey->currentPageLabel(), pane.general->rows().at(RoomDetailsGeneralInfo::HostRow)->textLabel() };
    // A QPointer turns null when its object is destroyed, so rows that were deleted and built anew
    // show up as null here and not as dangling pointers.
    QList<QPointer<RoomDetailsTextLabel>> alive;
    for (RoomDetailsTextLabel* label : labels) {
        label->selectAll();
        alive.append(label);
    }

    // What a visitor update of the monitoring does when nothing of this visitor changed.
    pane.survey->updatePreChatSurveyInfo(answers);
    pane.survey->updateCustomFieldsInfo(fields);
    pane.survey->updateCurrentPageInfo(QStringLiteral("<p>Current page: https://shop.example/</p>"));
    pane.general->updateHostInfo(QStringLiteral("dsl.example.net"));
    for (const QPointer<RoomDetailsTextLabel>& label : alive) {
        // This comes first because the next check dereferences the pointer, and a failing QVERIFY
        // leaves the test at once.
        QVERIFY(label);
        // A label that survived but had its text set again would have lost its selection, so the
        // same text must not be written a second time.
        QVERIFY2(label->textCursor().hasSelection(), qPrintable(label->toPlainText()));
    }
}

// The section stays as long as anything in it has text. Removing the two answers leaves the
// current page, and only emptying that as well hides the section.
void tst_RoomDetailsSections::emptySurveyListRemovesTheRows()
{
    Pane pane;
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("A:"), QStringLiteral("1") }, { QStringLiteral("B:"), QStringLiteral("2") } });
    pane.survey->updateCurrentPageInfo(QStringLiteral("<p>Current page: x</p>"));
    QVERIFY(pane.survey->isVisible());

    pane.survey->updatePreChatSurveyInfo({});
    QVERIFY(pane.survey->surveyLabels().isEmpty());
    // Searching by object name finds rows that left the section's list but are still its children.
    // No events run in between, so a row merely waiting for deleteLater() would be found too.
    QCOMPARE(pane.survey->findChildren<RoomDetailsTextLabel*>(QStringLiteral("surveyRow")).size(), 0);
    QVERIFY(pane.survey->isVisible()); // the current page is left

    pane.survey->updateCurrentPageInfo(QString());
    QVERIFY(pane.survey->isHidden());
}

// A copied block is a title with an opening brace, an empty line, one line per filled row, an
// empty line and the closing brace. With no rows the two empty lines meet, which gives the
// "Technology {\n\n\n}" of the section that was never filled. Links are copied as their visible
// text, so the referrer comes out as "phrase" without its address.
void tst_RoomDetailsSections::plainTextBlocks()
{
    Pane pane;
    pane.survey->updatePreChatSurveyInfo(
        { { QStringLiteral("Name:"), QStringLiteral("Anna") }, { QStringLiteral("Topic:"), QStringLiteral("refund") } });
    // An empty page must not leave a blank line in the block: the current page follows directly
    // after the last answer.
    pane.survey->updateCalledFromPageInfo(QString());
    pane.survey->updateCurrentPageInfo(QStringLiteral("<p>Current page: <a href=\"https://shop.example/\">https://shop.example/</a></p>"));
    pane.general->updateHostInfo(QStringLiteral("dsl.example.net"));
    pane.general->updateReferrerInfo(QImage(), QStringLiteral("<a href=\"https://blog.example/\">phrase</a>"));

    // Passing both values to one arg() call replaces the markers in a single pass, so a value that
    // contained "%2" itself would stay as it is.
    QCOMPARE(pane.survey->toPlainText(),
        QStringLiteral("Visitor details {\n\nName: %1\nTopic: %2\nCurrent page: https://shop.example/\n\n}")
            .arg(OutsideText::isolated(QStringLiteral("Anna")), OutsideText::isolated(QStringLiteral("refund"))));
    QCOMPARE(pane.general->toPlainText(), QStringLiteral("Location {\n\ndsl.example.net\nphrase\n\n}"));
    QCOMPARE(pane.technology->toPlainText(), QStringLiteral("Technology {\n\n\n}"));
    // The referrer without an icon of its own gets the link drawing.
    QVERIFY(!pane.general->rows().at(RoomDetailsGeneralInfo::ReferrerRow)->iconLabel()->pixmap().isNull());
}

// The label has no scroll bars and has to grow with its text. Going from 300 to 160 wide puts
// fewer words on a line, so the same text needs more lines and the label must become taller.
void tst_RoomDetailsSections::labelFollowsItsWrappedText()
{
    Pane pane(300);
    const QString longText
        = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36 ").repeated(2);
    // The user agent text is doubled to be long enough to wrap at both widths.
    pane.technology->updateUserAgentInfo(longText);
    pane.settle();
    RoomDetailsTextLabel* label = pane.technology->rows().at(RoomDetailsTechnologyInfo::UserAgentRow)->textLabel();
    const int wideHeight = label->height();
    QVERIFY(wideHeight > 0);

    pane.widget.setFixedWidth(160);
    pane.settle();
    QVERIFY2(label->height() > wideHeight, qPrintable(QStringLiteral("%1 -> %2").arg(wideHeight).arg(label->height())));
    // right() is the left edge plus the width minus one, so in a pane 160 wide the largest value
    // that passes is 159.
    QVERIFY(label->geometry().right() < pane.widget.width());
    QVERIFY(!label->verticalScrollBar()->isVisible());
    QVERIFY(!label->horizontalScrollBar()->isVisible());
    // The whole text is shown: the label is as tall as its document.
    QCOMPARE(label->height(), qRound(label->document()->documentLayout()->documentSize().height()));
}

// Each case gives the toolkit's text and what it becomes in both languages. Only the part before
// the tab is translated and the shortcut after it is kept, so "Select All\tCtrl+A" becomes "Select
// all\tCtrl+A" even in English.
void tst_RoomDetailsSections::menuWording_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    QTest::newRow("copy with shortcut") << "&Copy\tCtrl+C"
                                        << "&Copy\tCtrl+C"
                                        << "&Kopieren\tCtrl+C";
    // The toolkit leaves the shortcut out when a shortcut of the window claims the keys.
    QTest::newRow("copy") << "&Copy"
                          << "&Copy"
                          << "&Kopieren";
    QTest::newRow("copy link") << "Copy &Link Location"
                               << "Copy link"
                               << "Link-Adresse kopieren";
    QTest::newRow("select all with shortcut") << "Select All\tCtrl+A"
                                              << "Select all\tCtrl+A"
                                              << "Alle auswählen\tCtrl+A";
    QTest::newRow("select all") << "Select All"
                                << "Select all"
                                << "Alle auswählen";
    // The match is case-sensitive and covers the whole entry. "&copy" and "Copy &Link", which is
    // only the beginning of a known entry, therefore stay untouched in both languages.
    QTest::newRow("other case") << "&copy\tCtrl+C"
                                << "&copy\tCtrl+C"
                                << "&copy\tCtrl+C";
    QTest::newRow("other entry") << "Copy &Link"
                                 << "Copy &Link"
                                 << "Copy &Link";
}

void tst_RoomDetailsSections::menuWording()
{
    QFETCH(QString, standard);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // Each language gets a new menu, because translating overwrites the action's text and the
    // standard wording would no longer be there for the second language.
    for (const auto& [language, expected] : { std::pair(Tr::English, english), std::pair(Tr::German, german) }) {
        QMenu menu;
        menu.addAction(standard);
        const Tr::LanguageId before = Tr::displayLanguage();
        Tr::setDisplayLanguage(language);
        RoomDetailsTextLabel::translateStandardMenu(&menu);
        // The language is restored before the comparison, since a failing QCOMPARE returns at once
        // and would leave German set for the tests that follow.
        Tr::setDisplayLanguage(before);
        QCOMPARE(menu.actions().first()->text(), expected);
    }
}

// Ties the table of menuWording to the real toolkit: the entries come from an actual label's menu,
// so a toolkit that words them differently makes this test fail, although the hand-written table
// would still pass.
void tst_RoomDetailsSections::labelMenuHasTheToolkitsWording()
{
    Pane pane;
    pane.survey->updatePreChatSurveyInfo({ { QStringLiteral("Site:"), QStringLiteral("https://shop.example/") } });
    pane.settle();
    RoomDetailsTextLabel* label = pane.survey->surveyLabels().first();
    // The menu offers the link entry only for a position on a link, so the point is taken at the
    // start of the address.
    const QPoint onLink = pointOfCharacter(label, int(label->toPlainText().indexOf(QLatin1String("https"))));
    // The caller owns the menu that Qt returns, hence the unique_ptr. Qt reads the position in
    // document coordinates, which equal the viewport's as long as the label is not scrolled.
    const std::unique_ptr<QMenu> menu(label->createStandardContextMenu(onLink));
    QVERIFY(menu);
    // The texts are read from the menu at every call, so the same lambda serves before and after
    // the translation. Separators carry no text and are left out.
    const auto texts = [&menu] {
        QStringList list;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                list.append(action->text());
        }
        return list;
    };
    // Qt 6.4's own texts; the label's Copy shortcut takes "Ctrl+C" off the first.
    QCOMPARE(texts(), QStringList({ "&Copy", "Copy &Link Location", "Select All\tCtrl+A" }));
    const Tr::LanguageId before = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::German);
    RoomDetailsTextLabel::translateStandardMenu(menu.get());
    Tr::setDisplayLanguage(before);
    QCOMPARE(texts(), QStringList({ "&Kopieren", "Link-Adresse kopieren", "Alle auswählen\tCtrl+A" }));
}

// The include below brings in the generated meta-object code, which a Q_OBJECT class defined in a
// .cpp file needs at its end and through which QTest finds the slots.
TALVORA_TEST_CLASS(tst_RoomDetailsSections)
#include "tst_roomdetailssections.moc"
