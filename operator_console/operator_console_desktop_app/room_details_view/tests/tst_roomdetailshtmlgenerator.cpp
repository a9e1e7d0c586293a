/*
 * Compares generated rows and documents with the text a QTextDocument makes of them, so the
 * expectations describe what a reader sees and not the markup. Whole sections are generated from a
 * Fixture's pools through document(), while single rows are made directly and wrapped in
 * DocumentStart and DocumentEnd before plainText reads them. Links do not show in plain text, so
 * richTextAnchors collects them for a comparison of their own. Tests that expect a certain local
 * time set nowUtc on their generator before it writes anything.
 */
#include "roomfixture.h"

#include "test_support/htmlpayloads.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace room_test;
using room_details_dialog::RoomDetailsHtmlGenerator;

namespace {

// Keeps the order of the pairs, on which the order of the expected rows depends.
RoomTalkerDetails details(const QList<QPair<QString, QString>>& pairs)
{
    RoomTalkerDetails result;
    for (const auto& pair : pairs)
        result.append(pair.first, pair.second);
    return result;
}

// True as well when the document has no anchor at all. An address without a scheme counts as not
// web, since its scheme is empty, and QUrl gives schemes in lower case, so capitals make no
// difference.
bool onlyWebAnchors(const QString& html)
{
    for (const QString& href : richTextAnchors(html)) {
        const QString scheme = QUrl(href).scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return false;
    }
    return true;
}

} // namespace

// The room details document: which rows stand for a visitor and an operator,
// how labels and values are written, and that everything from outside stays text.
class tst_RoomDetailsHtmlGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownVisitorShowsLiveRowsInsteadOfItsDetails();
    void unknownVisitorShowsTitleAndDetailsOnly();
    void roomOfOperatorsHasNoVisitorSection();
    void operatorSectionNamesTheOperator();
    void detailKeysLoseTrailingColons_data();
    void detailKeysLoseTrailingColons();
    void labelKeepsItsFirstBlanksTogether();
    void blankValuesGiveNoRow();
    void localTimeFollowsTheVisitorsOffsets();
    void locationText_data();
    void locationText();
    void referrerRow_data();
    void referrerRow();
    void detailValuesAreDecodedButNeverMarkup_data();
    void detailValuesAreDecodedButNeverMarkup();
    void onlyWebAddressesBecomeLinks_data();
    void onlyWebAddressesBecomeLinks();
    void outsideTextStaysText_data();
    void outsideTextStaysText();
    void visitorInTalkers_data();
    void visitorInTalkers();
};

void tst_RoomDetailsHtmlGenerator::knownVisitorShowsLiveRowsInsteadOfItsDetails()
{
    Fixture f(QStringLiteral("room-known"));
    f.addVisitor();
    f.addRoomWithTalkers(details({ { "Name", "Anna K." }, { "IP Address", "10.9.9.9" }, { "Host Name:", "old.example" },
        { "Browser/OS", "Old" }, { "Referrer", "https://old.example" } }));
    RoomDetailsHtmlGenerator gen = f.generator();
    // A fixed clock: 12:00 UTC plus the fixture's offset of 60 minutes gives the 13:00:00 expected
    // below.
    gen.nowUtc = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
    const QString html = f.document(gen);
    // U+FFFC stands where the flag image is. U+2068 and U+2069 enclose the region and the city
    // separately, which is why Berlin comes twice.
    QCOMPARE(Fixture::plainText(html),
        QStringLiteral("Visitor - Anna\nName:\nAnna K.\nLocation:\n\uFFFC Germany, \u2068Berlin\u2069, \u2068Berlin\u2069\nLocal "
                       "time:\n13:00:00\nIP:\n192.0.2.7\n"
                       "Host:\ndsl.example.net\nCurrent page:\nhttps://shop.example/cart\nReferrer:\nhttps://blog.example/post\n"
                       "Browser:\nFirefox 121\nOS:\nLinux\nUser agent:\n"
                       "Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0\n"));
    // HexArgb writes the alpha value too, so the color has to appear in the document as eight hex
    // digits after the sign.
    QVERIFY(html.contains(QStringLiteral("color=\"%1\"").arg(f.palette.text(1).name(QColor::HexArgb))));
    QVERIFY(html.contains(QStringLiteral("color=\"%1\"").arg(f.palette.text(1).name(QColor::HexArgb))));
}

void tst_RoomDetailsHtmlGenerator::unknownVisitorShowsTitleAndDetailsOnly()
{
    Fixture f(QStringLiteral("room-unknown"));
    f.addRoomWithTalkers(details({ { "Name", "Anna K." }, { "IP Address", "10.9.9.9" }, { "Host Name:", "old.example" } }));
    // No visitor was added to the pool, so the address and host come from the talker's details,
    // under the labels of the live rows: "IP Address" is shown as "IP" and "Host Name:" as "Host".
    QCOMPARE(Fixture::plainText(f.document()), QStringLiteral("Visitor - Anna\nName:\nAnna K.\nIP:\n10.9.9.9\nHost:\nold.example\n"));

    // A location remembered by the page stands before the address.
    RoomDetailsHtmlGenerator gen = f.generator();
    // The location has to be set on the generator that is passed to document(), because
    // f.document() would make a new one without it.
    gen.location = VisitorData().location;
    QVERIFY(Fixture::plainText(f.document(gen))
                .contains(QStringLiteral("Location:\n\uFFFC Germany, \u2068Berlin\u2069, \u2068Berlin\u2069\nIP:\n10.9.9.9")));
}

void tst_RoomDetailsHtmlGenerator::roomOfOperatorsHasNoVisitorSection()
{
    Fixture f(QStringLiteral("room-operators"));
    // The visitor is on the site and related to the room but is not among its talkers. The section
    // depends on the talkers, so none may appear.
    f.addVisitor();
    f.addColleague(800, QStringLiteral("ann"));
    f.addRoomWithTalkers({}, { view_context_test::MySessionId, 800 }, QString(), false);
    Room* room = f.model->roomPool->findRoomByRoomId(RoomId);
    // The result is an empty string and not an empty section, so the page can join both halves
    // without a check.
    QCOMPARE(f.generator().generateRoomDetailsHtmlInfo(room, false), QString());
    const QString operators = Fixture::plainText(RoomDetailsHtmlGenerator::DocumentStart
        + f.generator().generateRoomDetailsHtmlInfo(room, true) + RoomDetailsHtmlGenerator::DocumentEnd);
    QVERIFY(operators.startsWith(QStringLiteral("Operator - Me\n")));
    QVERIFY(operators.contains(QStringLiteral("Operator - ann\n")));
}

void tst_RoomDetailsHtmlGenerator::operatorSectionNamesTheOperator()
{
    Fixture f(QStringLiteral("room-operator-section"));
    // The operator is never put into the pool: the section is written from the record passed in.
    const Operator op(1, 800, QString(), QStringLiteral("ann"), QStringLiteral("Ann Smith"), QStringLiteral("ann@example.com"),
        QStringLiteral("Sales<br>Support"), 3, OperatorPresenceStatus(OperatorPresenceStatus::Online));
    const QString html = f.generator().generateOperatorDetailsHtml(&op);
    // The line break element between the departments becomes a comma and a blank, and the 3 given
    // to the constructor shows up in the Room row.
    QCOMPARE(Fixture::plainText(RoomDetailsHtmlGenerator::DocumentStart + html + RoomDetailsHtmlGenerator::DocumentEnd),
        QStringLiteral("Operator - ann\nFull name:\nAnn Smith\nEmail:\nann@example.com\nDepartments:\nSales, Support\nRoom:\n3\n"
                       "Presence:\n%1\n")
            .arg(op.m_presenceStatus.displayName()));
    // The e-mail address stays text.
    QVERIFY(richTextAnchors(html).isEmpty());
}

void tst_RoomDetailsHtmlGenerator::detailKeysLoseTrailingColons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one colon") << "Order:"
                               << "Order:\nv\n";
    // All trailing colons go before the label gets its own single one, so "Order:::" and "Order:"
    // look the same.
    QTest::newRow("several colons") << "Order:::"
                                    << "Order:\nv\n";
    // A colon that is not at the end belongs to the key and stays.
    QTest::newRow("colon inside") << "a:b"
                                  << "a:b:\nv\n";
    // The colon is removed before the key is looked up; otherwise "Host Name:" would not be found
    // and would keep its long label.
    QTest::newRow("host name with colon") << "Host Name:"
                                          << "Host:\nv\n";
    // The lookup is case-sensitive, so this key is shown as it was sent.
    QTest::newRow("host name in other case") << "host name"
                                             << "host name:\nv\n";
}

void tst_RoomDetailsHtmlGenerator::detailKeysLoseTrailingColons()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    Fixture f(QStringLiteral("room-colons"));
    f.addRoomWithTalkers(details({ { key, "v" } }));
    QCOMPARE(Fixture::plainText(f.document()), QStringLiteral("Visitor - Anna\n") + shown);
}

void tst_RoomDetailsHtmlGenerator::labelKeepsItsFirstBlanksTogether()
{
    Fixture f(QStringLiteral("room-label"));
    // Thirty characters with blanks at positions 10 and 28, one near the front and one near the
    // end.
    QString label(30, QLatin1Char('x'));
    label[10] = QLatin1Char(' ');
    label[28] = QLatin1Char(' ');
    const QString row = f.generator().generatePairHtml(label, QStringLiteral("v"));
    // Only the blank at position 10 becomes a no-break space. The one at position 28 stays
    // ordinary, so a long label can still wrap there.
    QCOMPARE(row.count(QStringLiteral("&nbsp;")), 1);
    QVERIFY(row.contains(QStringLiteral("xxxxxxxxxx&nbsp;xxxxxxxxxxxxxxxxx x:")));
}

void tst_RoomDetailsHtmlGenerator::blankValuesGiveNoRow()
{
    Fixture f(QStringLiteral("room-blank"));
    RoomDetailsHtmlGenerator gen = f.generator();
    QCOMPARE(gen.generatePairHtml(QStringLiteral("Label"), QStringLiteral("   ")), QString());
    // A blank label drops the row even though there is a value to show.
    QCOMPARE(gen.generatePairHtml(QStringLiteral("  "), QStringLiteral("v")), QString());
    QImage icon(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before it is encoded.
    icon.fill(Qt::red);
    // An icon alone makes a row.
    QVERIFY(gen.generatePairHtml(QStringLiteral("Label"), icon, QString()).contains(QStringLiteral("data:image/png;base64,")));
    // A null image counts as no icon, so with an empty value nothing is left to show.
    QCOMPARE(gen.generatePairHtml(QStringLiteral("Label"), QImage(), QString()), QString());
}

void tst_RoomDetailsHtmlGenerator::localTimeFollowsTheVisitorsOffsets()
{
    Fixture f(QStringLiteral("room-time"));
    RoomDetailsHtmlGenerator gen = f.generator();
    gen.nowUtc = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
    // The two offsets add up: -300 and 60 make -240 minutes, which takes 12:00 UTC to 08:00.
    const GeoLocationInfo location(0, 0, QStringLiteral("US"), QString(), QString(), QString(), -300, 60, QString(), QString());
    // The C locale's short time has seconds.
    QCOMPARE(
        Fixture::plainText(RoomDetailsHtmlGenerator::DocumentStart + gen.timeForLocation(location) + RoomDetailsHtmlGenerator::DocumentEnd),
        QStringLiteral("Local time:\n08:00:00\n"));
}

void tst_RoomDetailsHtmlGenerator::locationText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("text");
    // Each value from outside is isolated on its own.
    const auto isolated = [](const QString& value) { return QChar(0x2068) + value + QChar(0x2069); };
    // An empty part is left out together with its comma: here there is no country before the
    // region and no zip after the city.
    QTest::newRow("no country") << ""
                                << "Bavaria"
                                << "Munich"
                                << "" << isolated("Bavaria") + ", " + isolated("Munich");
    // The name found for a known code is the console's own text and stands without isolation; only
    // the region from outside is enclosed.
    QTest::newRow("known country") << "DE"
                                   << "Bavaria"
                                   << ""
                                   << ""
                                   << "Germany, " + isolated("Bavaria");
    // A code without a known name is shown itself and then isolated like any other outside value.
    QTest::newRow("unknown code") << "QQ"
                                  << ""
                                  << ""
                                  << "12345" << isolated("QQ") + ", " + isolated("12345");
    // With no parts the text is empty, without stray commas or isolation characters.
    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << ""
                             << "";
    // An embedding left open ends with its value; an override shows as its code.
    QTest::newRow("embedding and override") << "US" << QStringLiteral("setup\u202Bgnp") << QStringLiteral("ex\u202Ee") << ""
                                            << "United States, " + isolated(QStringLiteral("setup\u202Bgnp")) + ", "
            + isolated("ex<U+202E>e");
}

void tst_RoomDetailsHtmlGenerator::locationText()
{
    QFETCH(QString, code);
    QFETCH(QString, region);
    QFETCH(QString, city);
    QFETCH(QString, zip);
    QFETCH(QString, text);
    // The function is static and works on the location alone, so this test needs no Fixture. The
    // zero offsets play no part in the text.
    QCOMPARE(
        RoomDetailsHtmlGenerator::composeLocationText(GeoLocationInfo(0, 0, code, region, city, zip, 0, 0, QString(), QString())), text);
}

void tst_RoomDetailsHtmlGenerator::referrerRow_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("anchors");
    // Exactly this word stands for a missing referrer and gives no row; the next case shows that
    // another spelling is ordinary text.
    QTest::newRow("unknown") << "Unknown"
                             << "" << QStringList();
    QTest::newRow("unknown in other case") << "unknown"
                                           << "Referrer:\nunknown\n"
                                           << QStringList();
    // For a search the row shows an icon and the query with its plus sign decoded to a blank,
    // while the link keeps the whole address.
    QTest::newRow("search") << "https://www.google.com/search?q=walking+shoes"
                            << "Referrer:\n\uFFFC walking shoes\n"
                            << QStringList { "https://www.google.com/search?q=walking+shoes" };
    // The address goes whole into a link: one longer than any page's stays out.
    QTest::newRow("search of an overlong address")
        << QStringLiteral("https://www.google.com/search?q=walking+shoes&") + QString(1 << 20, QLatin1Char('x'))
        << "Referrer:\n\uFFFC walking shoes\n"
        << QStringList();
    // An ordinary page is shown by its address, which is also the target of the link.
    QTest::newRow("page") << "https://blog.example/post"
                          << "Referrer:\nhttps://blog.example/post\n"
                          << QStringList { "https://blog.example/post" };
    // An address that is not a web one is still shown, but as text without a link.
    QTest::newRow("script") << "javascript:alert(1)"
                            << "Referrer:\njavascript:alert(1)\n"
                            << QStringList();
}

void tst_RoomDetailsHtmlGenerator::referrerRow()
{
    QFETCH(QString, referrer);
    QFETCH(QString, shown);
    QFETCH(QStringList, anchors);
    Fixture f(QStringLiteral("room-referrer"));
    const QString row = f.generator().htmlReferrer(referrer);
    // An empty row leaves just the start and end of the document, whose plain text is expected to
    // be empty.
    QCOMPARE(Fixture::plainText(RoomDetailsHtmlGenerator::DocumentStart + row + RoomDetailsHtmlGenerator::DocumentEnd), shown);
    // The row is examined without the document around it, so the anchors can come only from the
    // referrer.
    QCOMPARE(richTextAnchors(row), anchors);
}

void tst_RoomDetailsHtmlGenerator::detailValuesAreDecodedButNeverMarkup_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // The escaped and the raw form of the same value lead to the same shown text: the tags stay
    // visible as characters and nothing turns bold.
    QTest::newRow("escaped bold") << "&lt;b&gt;x&lt;/b&gt;"
                                  << "<b>x</b>";
    QTest::newRow("bold") << "<b>x</b>"
                          << "<b>x</b>";
    // Entities are decoded before images are looked for; in the other order this escaped element
    // would be shown as a tag.
    QTest::newRow("escaped image") << "a &lt;img src=&quot;https://x.example/i.png&quot;&gt; b"
                                   << "a [image] b";
    QTest::newRow("image in capitals, single quotes") << "<IMG SRC='x.png'>"
                                                      << "[image]";
    QTest::newRow("image without source") << "<img>"
                                          << "[image]";
    QTest::newRow("ampersand") << "Tom &amp; Jerry"
                               << "Tom & Jerry";
    // One decoding turns "&amp;lt;" into "&lt;" and stops there. A second pass would show
    // "<double>" and change what was sent.
    QTest::newRow("escaped twice: decoded once") << "&amp;lt;double&amp;gt;"
                                                 << "&lt;double&gt;";
}

void tst_RoomDetailsHtmlGenerator::detailValuesAreDecodedButNeverMarkup()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    Fixture f(QStringLiteral("room-decode"));
    f.addRoomWithTalkers(details({ { "Note", value } }));
    const QString html = f.document();
    // The value is compared together with its label and line end, so text added before or after it
    // would fail the test as well.
    QCOMPARE(Fixture::plainText(html), QStringLiteral("Visitor - Anna\nNote:\n") + shown + QStringLiteral("\n"));
    // Looks at the markup itself: the tag may be in the document only in escaped form.
    QVERIFY(!html.contains(QStringLiteral("<b>x")));
    // The image's address may stand in the document only if no unescaped element in capitals does.
    QVERIFY(!html.contains(QStringLiteral("x.png")) || !html.contains(QStringLiteral("<IMG")));
}

void tst_RoomDetailsHtmlGenerator::onlyWebAddressesBecomeLinks_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("anchors");
    QTest::newRow("www address") << "see www.shop.example now" << QStringList { "http://www.shop.example" };
    QTest::newRow("https address") << "https://shop.example/a?b=1" << QStringList { "https://shop.example/a?b=1" };
    // A mail address stays text here, although the page would open a mailto link if one were
    // clicked.
    QTest::newRow("mail address") << "write to a@example.com" << QStringList();
    QTest::newRow("file address") << "file:///etc/passwd" << QStringList();
}

void tst_RoomDetailsHtmlGenerator::onlyWebAddressesBecomeLinks()
{
    QFETCH(QString, value);
    QFETCH(QStringList, anchors);
    Fixture f(QStringLiteral("room-links"));
    const QString row = f.generator().generatePairHtml(QStringLiteral("Note"), value);
    QCOMPARE(richTextAnchors(row), anchors);
    // Anchors carry their color inline, taken from the palette's link color.
    if (!anchors.isEmpty())
        QVERIFY(row.contains(QStringLiteral("style=\"color:%1\"").arg(f.palette.link.name(QColor::HexArgb))));
    QCOMPARE(Fixture::plainText(RoomDetailsHtmlGenerator::DocumentStart + row + RoomDetailsHtmlGenerator::DocumentEnd),
        QStringLiteral("Note:\n") + value + QStringLiteral("\n"));
}

void tst_RoomDetailsHtmlGenerator::outsideTextStaysText_data()
{
    QTest::addColumn<QString>("payload");
    // Each payload becomes a row of its own under its short name, so a failure tells which one
    // came through.
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second;
}

void tst_RoomDetailsHtmlGenerator::outsideTextStaysText()
{
    QFETCH(QString, payload);
    Fixture f(QStringLiteral("room-payloads"));
    VisitorData data;
    // The payload takes the place of three live values of the visitor; the referrer and the page
    // address are also candidates for links.
    data.referrer = payload;
    data.pageUrl = payload;
    data.hostName = payload;
    f.addVisitor(data);
    // The payload stands in each text field of the colleague, and twice in the departments with a
    // line break element between, which must come out as a comma while the payloads themselves
    // stay whole.
    f.addColleague(800, payload, payload, payload, payload + QStringLiteral("<br>") + payload);
    // The first detail has the payload as its key, since keys come from outside just as values do.
    f.addRoomWithTalkers(details({ { payload, "v" }, { "Note", payload } }), { 800 }, payload);
    const QString html = f.document();
    const QString text = Fixture::plainText(html);
    // Only detail values are decoded. The other fields are expected with the payload exactly as it
    // was given.
    const QString decoded = RoomDetailsHtmlGenerator::prepareHtml(payload);
    QVERIFY(text.contains(QStringLiteral("Visitor - ") + payload + QStringLiteral("\n")));
    // toPlainText() turns no-break spaces into ordinary blanks. The key is therefore expected with
    // plain blanks, including where the payload itself holds a no-break one.
    QVERIFY(text.contains(
        QString(payload).replace(QLatin1Char(' '), QChar::Nbsp).replace(QChar::Nbsp, QLatin1Char(' ')) + QStringLiteral(":\nv\n")));
    QVERIFY(text.contains(QStringLiteral("Note:\n") + decoded + QStringLiteral("\n")));
    QVERIFY(text.contains(QStringLiteral("Host:\n") + payload + QStringLiteral("\n")));
    QVERIFY(text.contains(QStringLiteral("Current page:\n") + payload + QStringLiteral("\n")));
    QVERIFY(text.contains(QStringLiteral("Referrer:\n") + payload + QStringLiteral("\n")));
    QVERIFY(
        text.contains(QStringLiteral("Operator - ") + payload + QStringLiteral("\nFull name:\n") + payload + QStringLiteral("\nEmail:\n")
            + payload + QStringLiteral("\nDepartments:\n") + payload + QStringLiteral(", ") + payload + QStringLiteral("\n")));
    // The text alone cannot show where a link leads, so the anchors of the whole document are
    // checked too.
    QVERIFY(onlyWebAnchors(html));
    // A script element would not show in the plain text, so the markup is searched for it.
    QVERIFY(!html.contains(QStringLiteral("<script")));
}

void tst_RoomDetailsHtmlGenerator::visitorInTalkers_data()
{
    QTest::addColumn<bool>("withVisitor");
    QTest::addColumn<bool>("visitorLeft");
    QTest::addColumn<bool>("expected");
    // The fixture relates the visitor to the room in this case too, so the answer has to come from
    // the talkers and not from that relation.
    QTest::newRow("operators only") << false << false << false;
    QTest::newRow("visitor online") << true << false << true;
    QTest::newRow("visitor left") << true << true << false;
}

void tst_RoomDetailsHtmlGenerator::visitorInTalkers()
{
    QFETCH(bool, withVisitor);
    QFETCH(bool, visitorLeft);
    QFETCH(bool, expected);
    Fixture f(QStringLiteral("room-in-talkers"));
    Room* room = f.addRoomWithTalkers({}, { view_context_test::MySessionId }, QStringLiteral("Anna"), withVisitor);
    // Replaces the talkers with the operator alone, as when the visitor goes offline after having
    // been in the room.
    if (visitorLeft)
        room->setOnlineTalkers({ RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) });
    QCOMPARE(f.generator().isVisitorInTalkers(room), expected);
    // A null room is allowed and counts as one without a visitor.
    QVERIFY(!f.generator().isVisitorInTalkers(nullptr));
}

TALVORA_TEST_CLASS(tst_RoomDetailsHtmlGenerator)
#include "tst_roomdetailshtmlgenerator.moc"
