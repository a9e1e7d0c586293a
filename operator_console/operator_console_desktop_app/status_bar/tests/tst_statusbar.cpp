/*
 * Drives a real StatusBar through changes to the model and the network and reads back what its
 * items show. Each test builds its own StatusBarFixture and finds the items by object name, so
 * those names are part of what the tests rely on. Counts and the status are read from an item's
 * text property, while the notice is read as a QLabel whose rich text is laid out again in a
 * QTextDocument. Results that settle only once events have run are awaited with the QTRY macros;
 * the others are compared at once.
 */
#include "model_core/myoperatorpermissions.h"
#include "model_core/visitorpool.h"
#include "model_entities/billingmessagelist.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "status_bar/statusbar.h"
#include "test_support/htmlpayloads.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>

using view_context_test::ViewContextFixture;

namespace {

struct StatusBarFixture : ViewContextFixture
{
    StatusBarFixture()
        : ViewContextFixture(QStringLiteral("StatusBarTest"))
        , bar(new StatusBar(context.get(), nullptr))
    {
        // The test of a cut notice returns to this width and expects its long text whole again.
        // Tests of a narrow bar resize it after construction.
        bar->resize(1200, bar->height());
        bar->show();
    }
    // The bar has no parent, so the fixture owns it. This body runs before the base class is
    // destroyed, so the bar goes before the context it was given.
    ~StatusBarFixture() { delete bar; }

    // The name must belong to an existing child: findChild gives null for an unknown one, and
    // text() and isShown() use the result directly.
    QWidget* item(const char* name) const { return bar->findChild<QWidget*>(QLatin1String(name)); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    // isVisibleTo tells whether the item would show along with the bar, so the answer does not
    // wait for the window to appear on screen.
    bool isShown(const char* name) const { return item(name)->isVisibleTo(bar); }

    // Replaces the model's whole list of notices. An empty text adds no message, so two empty
    // strings leave the list empty.
    void setNotices(const QString& defaultText, const QString& customText)
    {
        BillingMessageList notices;
        if (!defaultText.isEmpty())
            notices.append(BillingMessage(BillingMessageType::Default, defaultText));
        if (!customText.isEmpty())
            notices.append(BillingMessage(BillingMessageType::Custom, customText));
        model->setBillingMessages(notices);
    }

    StatusBar* bar;
};

// These items are expected to be hidden while signed out, and to hide again with an empty text
// once the connection is lost. The profile and the status are not among them, as they show without
// a sign-in.
const char* const SignedInItems[] = { "myChatsLabel", "monitoredChatsLabel", "visitorsLabel", "onlineOperatorsLabel" };

} // namespace

// The items of the status bar follow the connection and the model by
// themselves, and the bar separates the visible ones.
class tst_StatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signedOutShowsOnlyProfileAndStatus()
    {
        StatusBarFixture f;
        // The name after the colon is the one the fixture passes to its base class.
        QCOMPARE(f.text("profileLabel"), QStringLiteral("Profile: StatusBarTest"));
        QVERIFY(f.isShown("profileLabel"));
        QVERIFY(f.isShown("myPresenceStatusLabel"));
        QVERIFY(f.text("myPresenceStatusLabel").startsWith(QLatin1String("Status: ")));
        QVERIFY(!f.isShown("billingMessageLabel"));
        for (const char* name : SignedInItems)
            QVERIFY2(!f.isShown(name), name);
    }

    void countsFollowTheSignInAndTheRooms()
    {
        StatusBarFixture f;
        f.signIn();
        f.network->setState(NetworkState::LoggedIn);
        QCOMPARE(f.text("myChatsLabel"), QStringLiteral("My Chats: 0"));
        QCOMPARE(f.text("onlineOperatorsLabel"), QStringLiteral("Online Operators: 1"));

        f.addRoom(1);
        f.addRoom(2);
        f.addRoom(3, RoomRelationType::Monitor);
        // Three rooms are split by relation: 1 and 2 were added without naming one and count as
        // own chats, while 3 was added as Monitor and does not.
        QCOMPARE(f.text("myChatsLabel"), QStringLiteral("My Chats: 2"));
        // Monitored rooms count only for an operator who may monitor.
        QVERIFY(!f.isShown("monitoredChatsLabel"));
        // Only the permission changes here, so the label has to react to it by itself and count
        // the room that was added earlier.
        f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
        QVERIFY(f.isShown("monitoredChatsLabel"));
        QCOMPARE(f.text("monitoredChatsLabel"), QStringLiteral("Monitored chats: 1"));

        f.network->setState(NetworkState::SteadyOffline);
        for (const char* name : SignedInItems) {
            QVERIFY2(!f.isShown(name), name);
            // Hiding is not enough: the text has to be empty too, so that no count from the ended
            // session stays behind in a hidden item.
            QVERIFY2(f.text(name).isEmpty(), name);
        }
    }

    void visitorsShowLoadingThenTheCount()
    {
        StatusBarFixture f;
        f.signIn();
        f.model->visitorPool->setVisitorMonitoringOn();
        f.network->setState(NetworkState::LoggedIn);
        f.model->visitorPool->onStartLoading(5);
        model_fixtures::addVisitor(f.model, 11);
        model_fixtures::addVisitor(f.model, 12);
        // Two of the five visitors announced to onStartLoading have arrived, and 2 of 5 is 40%.
        QCOMPARE(f.text("visitorsLabel"), QStringLiteral("Visitors: Loading 40%..."));

        f.model->visitorPool->onEndLoading();
        // This visitor comes after the loading has ended, so the label counts 2 + 1 = 3 and no
        // longer works out a share of five.
        model_fixtures::addVisitor(f.model, 13);
        QCOMPARE(f.text("visitorsLabel"), QStringLiteral("Visitors: 3"));
    }

    void customNoticeHidesTheDefault_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("customText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QString() << QString() << QString();
        QTest::newRow("default only") << "Trial ends soon" << QString() << "Trial ends soon";
        QTest::newRow("custom only") << QString() << "Paid until May"
                                     << "Paid until May";
        QTest::newRow("both") << "Trial ends soon"
                              << "Paid until May"
                              << "Paid until May";
    }
    void customNoticeHidesTheDefault()
    {
        QFETCH(QString, defaultText);
        QFETCH(QString, customText);
        QFETCH(QString, shown);
        StatusBarFixture f;
        f.setNotices(defaultText, customText);
        auto* notice = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        QCOMPARE(notice->text(), shown);
        // The label is expected to hide exactly when there is nothing to show, which here is the
        // "none" row alone.
        QCOMPARE(notice->isVisibleTo(f.bar), !shown.isEmpty());
    }

    // The bar is one line high: a notice's headings, paragraphs and lists
    // show on that line, in its size.
    void noticeShowsWholeOnOneLine_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a heading and its paragraph") << "<h1>Your trial ends soon</h1><p>Upgrade to keep your chats.</p>"
                                                     << "Your trial ends soon \u00B7 Upgrade to keep your chats.";
        // Two paragraphs, one with a line break inside, make three parts and therefore two dots.
        // The newline between the paragraphs adds neither a dot nor a space.
        QTest::newRow("paragraphs and a line break") << "<p>One</p>\n<p>Two<br>Three</p>"
                                                     << "One \u00B7 Two \u00B7 Three";
        QTest::newRow("a list") << "<ul><li>Chats</li><li>Visitors</li></ul>"
                                << "Chats \u00B7 Visitors";
        // Inline tags do not end a line, so no dot is expected between the words they wrap.
        QTest::newRow("formatting within the line") << "Paid <b>until</b> <i>May</i>"
                                                    << "Paid until May";
    }
    void noticeShowsWholeOnOneLine()
    {
        QFETCH(QString, notice);
        QFETCH(QString, shown);
        StatusBarFixture f;
        f.setNotices(notice, QString());
        auto* label = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        QTRY_VERIFY(label->isVisible());
        // The label's markup is laid out again in the label's own font and without a margin, so
        // that the document's height can be compared with the label's.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        QCOMPARE(document.toPlainText(), shown);
        QCOMPARE(document.blockCount(), 1);
        // The text has to fit the label and the label has to fit the bar. A heading that kept its
        // larger size would raise the document's height.
        QVERIFY2(document.size().height() <= label->height() && label->height() <= f.bar->height(),
            qPrintable(QStringLiteral("%1 in a label %2 high").arg(document.size().height()).arg(label->height())));
        // A notice that fits whole has no tool tip; the tests of cut notices rely on the opposite.
        QVERIFY(label->toolTip().isEmpty());
    }

    // Where the bar is too narrow, the notice ends in "…" and its tool tip
    // shows it whole; its link stays after the cut.
    void aCutNoticeIsMarkedAndWholeInItsTip()
    {
        StatusBarFixture f;
        // The bar is narrowed before the notice is set, so the notice meets the small width from
        // the start.
        f.bar->resize(640, f.bar->height());
        f.setNotices(QStringLiteral("<h2>Your trial ends in three days</h2><p>Upgrade <a href=\"https://example.com/prices\">now</a> to "
                                    "keep every chat, visitor and canned response.</p>"),
            QString());
        auto* label = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        QTRY_VERIFY(label->isVisible());
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        // The cut falls before the link, not at the very end: the text still begins with its first
        // words, has the ellipsis somewhere inside, and keeps the link's word "now" together with
        // its address.
        QVERIFY2(document.toPlainText().contains(QChar(0x2026)), qPrintable(document.toPlainText()));
        QVERIFY(document.toPlainText().startsWith(QStringLiteral("Your trial")));
        QVERIFY(document.toPlainText().contains(QStringLiteral(" now")));
        QVERIFY(label->text().contains(QStringLiteral("href=\"https://example.com/prices\"")));
        // idealWidth is the width the text really uses. If it were larger than the label's
        // contents, the label would clip the text in addition to the ellipsis.
        QVERIFY(document.idealWidth() <= label->contentsRect().width());
        // These are the notice's last words, which shows that the tip goes on past the cut.
        QVERIFY(label->toolTip().contains(QStringLiteral("canned response.")));

        // Nothing but the width changes, so the bar has to bring back the full text from the
        // notice it was given, not from the shortened one.
        f.bar->resize(1200, f.bar->height());
        QTRY_COMPARE(label->toolTip(), QString());
        document.setHtml(label->text());
        QVERIFY(document.toPlainText().endsWith(QStringLiteral("canned response.")));
    }

    // The tip shows the notice's text as its line shows it, whether or not
    // the service's markup kept any tag.
    void aCutNoticeShowsItsTextInItsTip_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");
        // The tail makes each row too long for a bar 640 wide. Without it a short notice would fit
        // and have no tip to compare.
        const QString tail = QStringLiteral(" Upgrade now to keep every chat, visitor and canned response.");
        QTest::newRow("plain") << "Your trial ends soon." + tail << "Your trial ends soon." + tail;
        QTest::newRow("ampersand") << "Chats & visitors are kept for a week." + tail << "Chats & visitors are kept for a week." + tail;
        QTest::newRow("quotes") << "Your \"Team\" plan ends soon." + tail << "Your \"Team\" plan ends soon." + tail;
        QTest::newRow("tag") << "<b>Bob</b>, your trial ends soon." + tail << "Bob, your trial ends soon." + tail;
        // The escaped sign has to come out as a character. If it were unescaped too early, the
        // words after it could be taken for a tag.
        QTest::newRow("escaped less-than") << "&lt;3 days left." + tail << "<3 days left." + tail;
        // The image points at a local file. Its place is taken by the words of
        // OutsideRichText::imageText(), and the file itself must not be requested.
        QTest::newRow("local image")
            << QStringLiteral("<img src=\"%1\"> Your trial ends soon.").arg(QUrl::fromLocalFile(html_payloads::fifoPath()).toString())
                + tail
            << OutsideRichText::imageText() + " Your trial ends soon." + tail;
    }
    void aCutNoticeShowsItsTextInItsTip()
    {
        QFETCH(QString, notice);
        QFETCH(QString, shown);
        StatusBarFixture f;
        f.bar->resize(640, f.bar->height());
        // Set up before the notice, so that a request made while the notice is being taken in is
        // recorded too.
        ResourceRequests requests;
        f.setNotices(notice, QString());
        auto* label = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        QTRY_VERIFY(label->isVisible());
        // The tip is compared as the text a user would see, so rows with and without markup are
        // held to the same expectation.
        QCOMPARE(shownToolTip(label->toolTip()), shown);
        QCOMPARE(requests.all(), QStringList());
    }

    void itemsGiveWayBeforeTheNotice_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("profileWhole");
        QTest::addColumn<bool>("countsWhole");
        QTest::addColumn<bool>("noticeWhole");

        // Each row leaves less room than the one before and turns one more flag false. Together
        // they fix the order of giving way: the profile, then the counts and the status, then the
        // notice.
        QTest::newRow("for every item") << "all" << true << true << true;
        QTest::newRow("short of half the profile's name") << "half the name" << false << true << true;
        QTest::newRow("short of more than the name") << "less than the name" << false << false << true;
        QTest::newRow("for the other items' least and the link") << "the link" << false << false << false;
    }

    // Too narrow for every item whole, the items give way in turn: the
    // profile's name first, then the counts and the status, the account
    // notice last, and its link only after its other words.
    void itemsGiveWayBeforeTheNotice()
    {
        QFETCH(QString, room);
        QFETCH(bool, profileWhole);
        QFETCH(bool, countsWhole);
        QFETCH(bool, noticeWhole);

        StatusBarFixture f;
        f.signIn();
        f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
        f.model->visitorPool->setVisitorMonitoringOn();
        f.network->setState(NetworkState::LoggedIn);
        f.addRoom(1);
        f.setNotices(QStringLiteral("Your trial ends in 3 days. <a href=\"https://example.com/prices\">Upgrade</a>"), QString());
        auto* label = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        QTRY_VERIFY(label->isVisible());
        QWidget* row = label->parentWidget();
        const int spacing = row->layout()->spacing();
        // Each visible item adds its width and one spacing, so starting at minus one spacing
        // leaves gaps only between items. Three items of 100 with a spacing of 10 give -10 + 3 *
        // 110 = 320.
        int whole = -spacing;
        int least = -spacing;
        for (QWidget* item : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!item->isVisibleTo(row))
                continue;
            whole += item->sizeHint().width() + spacing;
            // The notice is left out of the least width, because the narrowest row adds its own
            // measured room for a shortened notice.
            if (item != label)
                least += item->minimumSizeHint().width() + spacing;
        }
        QWidget* profile = f.item("profileLabel");
        // The difference between the two hints is what the profile can give up before it reaches
        // its minimum width.
        const int name = profile->sizeHint().width() - profile->minimumSizeHint().width();
        // With a name of 80, "half the name" is 40 short, which the profile can absorb alone.
        // "less than the name" is 100 short, 20 more than the profile has to give, so the counts
        // must shrink as well. "the link" leaves the other items their minimum and the notice just
        // enough for its first words, the ellipsis and the link.
        int width = whole;
        if (room == QLatin1String("half the name"))
            width = whole - name / 2;
        else if (room == QLatin1String("less than the name"))
            width = whole - name - 20;
        else if (room == QLatin1String("the link"))
            width = least + spacing + QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Your trial… Upgrade")) + 8;
        // The bar keeps these margins around the row, so they are added to get a row of exactly
        // the wanted width. The comparison after the resize fails if the bar's margins ever differ
        // from these.
        const QMargins around(DpiInfo(f.bar).dipToLogicalX(6), 0, DpiInfo(f.bar).dipToLogicalX(16), 0);
        f.bar->resize(width + around.left() + around.right(), f.bar->height());
        QTRY_COMPARE(row->width(), width);
        // The row having its width does not mean that the items have settled in it, so events
        // still pending are handled before anything is measured.
        QCoreApplication::processEvents();

        // An item counts as whole when it has at least the width it asks for; extra width does no
        // harm.
        const auto isWhole = [](const QWidget* item) { return item->width() >= item->sizeHint().width(); };
        QCOMPARE(isWhole(profile), profileWhole);
        bool allCounts = true;
        for (const char* name : { "myChatsLabel", "monitoredChatsLabel", "visitorsLabel", "onlineOperatorsLabel", "myPresenceStatusLabel" })
            allCounts = allCounts && isWhole(f.item(name));
        QCOMPARE(allCounts, countsWhole);
        QTextDocument shown;
        shown.setHtml(label->text());
        if (noticeWhole) {
            QCOMPARE(shown.toPlainText(), QStringLiteral("Your trial ends in 3 days. Upgrade"));
        } else {
            // The words between the start and the link give way first, so a cut notice reads like
            // "Your trial… Upgrade".
            QVERIFY2(shown.toPlainText().startsWith(QStringLiteral("Your trial")), qPrintable(shown.toPlainText()));
            QVERIFY2(shown.toPlainText().endsWith(QChar(0x2026) + QStringLiteral(" Upgrade")), qPrintable(shown.toPlainText()));
        }
        QVERIFY(label->text().contains(QStringLiteral("href=\"https://example.com/prices\"")));
        // Side by side, each inside the bar.
        for (QWidget* item : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (item->isVisible())
                QVERIFY2(row->rect().contains(item->geometry()), qPrintable(item->objectName()));
        }
    }

    // The separator stands between items, never before the first visible one.
    void separatorOnlyBetweenVisibleItems()
    {
        StatusBarFixture f;
        // Anything drawn in the gap between the item and the visible item before it.
        const auto separatorBefore = [&f](const char* name) {
            QWidget* item = f.item(name);
            QWidget* row = item->parentWidget();
            QImage image(row->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // Only DrawChildren is passed, so the row's own background is not filled in. A pixel
            // in a gap therefore stays transparent unless something was painted there.
            row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            // Looks for the right edge of the nearest visible item on the left. QRect::right() is
            // the last column inside, hence the + 1: an item at 10 with a width of 50 ends at 59
            // and the search starts at 60. With no such item, the search starts at the row's edge.
            int left = 0;
            for (QWidget* sibling : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (sibling->isVisibleTo(row) && sibling->geometry().right() < item->x())
                    left = qMax(left, sibling->geometry().right() + 1);
            }
            for (int x = left; x < item->x(); ++x) {
                // Only the line of pixels at half height is examined, so a separator has to cross
                // the middle to be found.
                if (image.pixelColor(x, image.height() / 2).alpha() != 0)
                    return true;
            }
            return false;
        };
        // Without a notice the profile is the first visible item.
        QVERIFY(!separatorBefore("profileLabel"));
        QVERIFY(separatorBefore("myPresenceStatusLabel"));

        f.setNotices(QStringLiteral("Trial ends soon"), QString());
        QTRY_VERIFY(f.item("billingMessageLabel")->isVisible());
        // The notice now stands to the left of the profile, which is no longer first and so gets a
        // separator.
        QTRY_VERIFY(separatorBefore("profileLabel"));
    }

    // The notice is the service's markup, but its links reach only the
    // browser or the mail program.
    void noticeLinksOpenOnlyWebAndMail_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/prices/index.html" << true;
        QTest::newRow("http") << "http://example.com/" << true;
        QTest::newRow("mailto") << "mailto:billing@example.com" << true;
        // Each of these shared targets is expected to open nothing.
        for (const auto& [name, target] : html_payloads::linkTargets())
            QTest::newRow(name) << target << false;
    }
    void noticeLinksOpenOnlyWebAndMail()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        StatusBarFixture f;
        // The link is escaped so that a quote or an ampersand in it stays inside the attribute.
        f.setNotices(QStringLiteral("<a href=\"%1\">Renew</a>").arg(link.toHtmlEscaped()), QString());
        auto* notice = qobject_cast<QLabel*>(f.item("billingMessageLabel"));
        OpenedLinks links;
        // Emitting the signal stands in for a click and hands over the link exactly as the row
        // gives it, whatever the label made of the markup.
        Q_EMIT notice->linkActivated(link);
        QCOMPARE(links.m_urls.size(), opened ? 1 : 0);
    }

    // Whatever the notice carries, it stays inside the bar.
    void noticePayloadsStayInsideTheBar_data()
    {
        QTest::addColumn<QString>("payload");
        for (const auto& [name, payload] : html_payloads::all())
            QTest::newRow(name) << payload;
    }
    void noticePayloadsStayInsideTheBar()
    {
        QFETCH(QString, payload);
        StatusBarFixture f;
        // Both recorders exist before the notice is set, so they also see what happens while the
        // payload is being processed.
        OpenedLinks links;
        ResourceRequests requests;
        f.setNotices(payload, QString());
        QWidget* notice = f.item("billingMessageLabel");
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->parentWidget()->rect().contains(notice->geometry()));
        // Grabbing the window forces it to be painted, so that a resource fetched only during
        // painting is recorded as well.
        notice->window()->grab();
        QVERIFY(links.m_urls.isEmpty());
        QCOMPARE(requests.all(), QStringList());
    }
};

TALVORA_TEST_CLASS(tst_StatusBar)
#include "tst_statusbar.moc"
