/*
 * Checks the general information on two levels: as markup, for cells, links and escaping, and as
 * plain text, for what a reader gets to see. A test takes the visitor from visitor(), changes the
 * fields in question and runs the generator, for the whole document through html() or for one
 * section directly. labels() then picks the row labels from the markup, and plain() renders it
 * through a QTextDocument. The expected labels are English, so a test that changes the global
 * display language has to put it back.
 */
#include "visitor_details_view/src/impl/visitorgeneralinfohtmlgenerator.h"
#include "visitor_details_view/visitordetailsview.h"

#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include "country_info/countryinfo.h"
#include "model_entities/visitor.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/mpalette.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using visitor_details_view_impl::VisitorGeneralInfoHtmlGenerator;

// The general information document of a visitor: its rows, the country
// facts, and outside text shown as text with only web and mail links.
class tst_VisitorGeneralInfoHtmlGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void locationAndCountryRows();
    void unknownCountryShowsTheCode();
    void populationIsGroupedInEveryLanguage_data();
    void populationIsGroupedInEveryLanguage();
    void customFields_data();
    void customFields();
    void referrerRow_data();
    void referrerRow();
    void addressesBecomeLinksTextStaysText();
    void visitorWithoutPagesHasNoCurrentPageRow();
    void paletteChangesOnlyTheStyleSheet();
    void outsideTextIsLiteral_data();
    void outsideTextIsLiteral();
    void imagesKeepTheirLogicalSize();

private:
    // The common starting point: a visitor in Germany with one page, no custom fields and no
    // referrer details. It is returned by value, so a test can change its copy without touching
    // the others.
    static Visitor visitor()
    {
        Visitor v(VisitorSnapshot(5, 1, QStringLiteral("s"), QStringLiteral("Agent/1.0"), QStringLiteral("192.0.2.5"),
            QStringLiteral("h.example"), QString(), { WebPage(1, QStringLiteral("https://shop.example/a"), 1, 2) }, VisitorCustomFields(),
            GeoLocationInfo(0, 0, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QStringLiteral("10115"), 60, 0,
                QString(), QString()),
            1, UserAgentInfo(), ReferrerInfo()));
        return v;
    }
    // Goes through the public entry point of the view rather than the generator class, so that
    // path is covered as well.
    static QString html(const Visitor& v)
    {
        MPalette palette;
        return VisitorDetailsView::visitorInfoHtml(&v, &palette);
    }
    // Rendering drops the tags and decodes the entities once, and puts each table cell on a line
    // of its own. That is why expected texts read like "Company:", a line break, then "A & B".
    static QString plain(const QString& html)
    {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }
    // Finds label cells by their exact markup: the class first, then an optional colspan, then an
    // optional style. A change to the order of these attributes in the generator would make labels
    // vanish from the result. The colon before the closing tag is left out, so "Country:" gives
    // "Country".
    static QStringList labels(const QString& html)
    {
        static const QRegularExpression label(
            QStringLiteral("<td class=\"field-name\"(?: colspan=\"2\")?(?: style=\"[^\"]*\")?>([^<]*):</td>"));
        QStringList found;
        for (const auto& match : label.globalMatch(html))
            found.append(match.captured(1));
        return found;
    }
};

void tst_VisitorGeneralInfoHtmlGenerator::locationAndCountryRows()
{
    const QString document = html(visitor());
    // Compares the first eleven labels, order included: six of the location and five of the
    // country facts. Rows of later sections are cut off by mid().
    QCOMPARE(labels(document).mid(0, 11),
        QStringList({ "Country", "Region", "City", "Zip Code", "IP Address", "Host Name", "Country Flag", "Capital", "Subcontinent",
            "Currency", "Population" }));
    const CountryInfo& germany = CountryInfo::findCountryInfoByCountryCode(QStringLiteral("DE"));
    QVERIFY(document.contains(QStringLiteral("<td>%1</td>").arg(germany.name())));
    QVERIFY(document.contains(QStringLiteral("data:image/png;base64,")));
    QVERIFY(document.startsWith(QStringLiteral("<html><head><style>\ntd {\n\tpadding: 2px;")));
    QVERIFY(document.endsWith(QStringLiteral("</body></html>")));
}

void tst_VisitorGeneralInfoHtmlGenerator::unknownCountryShowsTheCode()
{
    Visitor v = visitor();
    // No country has this code, so the code itself takes the place of the name and the country
    // facts, checked by way of Capital, are left out. With the code cleared there is no Country
    // row either.
    v.m_geoLocationInfo.m_countryCode = QStringLiteral("QQ");
    const QString document = html(v);
    QVERIFY(document.contains(QStringLiteral("<td class=\"field-name\">Country:</td><td>QQ</td>")));
    QVERIFY(!labels(document).contains(QStringLiteral("Capital")));
    v.m_geoLocationInfo.m_countryCode.clear();
    QVERIFY(!labels(html(v)).contains(QStringLiteral("Country")));
}

void tst_VisitorGeneralInfoHtmlGenerator::populationIsGroupedInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (Tr::LanguageId language : { Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese })
        QTest::newRow(qPrintable(Tr::toLanguageCode(language))) << int(language);
}

void tst_VisitorGeneralInfoHtmlGenerator::populationIsGroupedInEveryLanguage()
{
    QFETCH(int, language);
    const Tr::LanguageId before = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    const CountryInfo& germany = CountryInfo::findCountryInfoByCountryCode(QStringLiteral("DE"));
    // The grouping is the English one whatever the display language: 1234567 would have to appear
    // as 1,234,567 in the Russian or German document too.
    const QString expected = QLocale(QLocale::English).toString(qint64(germany.population()));
    const QString document = html(visitor());
    // The display language is global, and a failing QVERIFY returns from the function at once. It
    // is therefore restored before the first check, so that a failure here cannot change the
    // language for later tests.
    Tr::setDisplayLanguage(before);
    // Guards the check below: a number without a separator would look the same grouped or not, and
    // would prove nothing.
    QVERIFY(expected.contains(QLatin1Char(',')));
    QVERIFY(document.contains(QStringLiteral(":</td><td>%1</td></tr>").arg(expected)));
}

// The fields column is a flat list of names and values in turn. The shown column is a part of the
// rendered text, and rowLabels holds the labels expected in the markup.
void tst_VisitorGeneralInfoHtmlGenerator::customFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("rowLabels");
    QTest::newRow("none: no section") << QStringList() << "" << QStringList();
    // A field with an empty value gives no row, but the section still appears because the visitor
    // has a field.
    QTest::newRow("only empty values: title alone") << QStringList { "A", "" } << "Custom Fields" << QStringList();
    QTest::newRow("entities decoded") << QStringList { "Company", "A &amp; B" } << "Company:\nA & B" << QStringList { "Company" };
    // The colons at the end of the name are dropped before the label gets its own, so "Cart::" is
    // shown as "Cart:" and not with three.
    QTest::newRow("the name's own colons") << QStringList { "Cart::", "2 items" } << "Cart:\n2 items" << QStringList { "Cart" };
    QTest::newRow("markup is text") << QStringList { "Note", "<b>x</b>" } << "Note:\n<b>x</b>" << QStringList { "Note" };
    // Decoding turns the value into "<b>x</b>", which is then escaped for the document, so the
    // reader sees the tags as characters and no bold text.
    QTest::newRow("encoded markup stays text") << QStringList { "Note", "&lt;b&gt;x&lt;/b&gt;" } << "Note:\n<b>x</b>"
                                               << QStringList { "Note" };
    QTest::newRow("image") << QStringList { "Pic", "see <img src=\"a.png\"> here" } << "Pic:\nsee [image] here" << QStringList { "Pic" };
    QTest::newRow("image of any spelling") << QStringList { "Pic", "<IMG SRC=a.png onerror=x>" } << "Pic:\n[image]"
                                           << QStringList { "Pic" };
    // The image element appears only after decoding, so the replacement has to work on the decoded
    // text.
    QTest::newRow("encoded image") << QStringList { "Pic", "&lt;img src=&quot;x&quot;&gt;" } << "Pic:\n[image]" << QStringList { "Pic" };
    // One decoding turns each "&amp;" into "&" and leaves "&lt;double&gt;" as the text. Escaping
    // it for the document and rendering it cancel out, so exactly that is shown; a second decoding
    // would show "<double>".
    QTest::newRow("escaped twice: decoded once")
        << QStringList { "Note", "&amp;lt;double&amp;gt;" } << "Note:\n&lt;double&gt;" << QStringList { "Note" };
}

void tst_VisitorGeneralInfoHtmlGenerator::customFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    QFETCH(QStringList, rowLabels);
    Visitor v = visitor();
    // Takes names and values in pairs; the bound i + 1 keeps the value's index inside the list,
    // and the empty list adds nothing.
    for (int i = 0; i + 1 < fields.size(); i += 2)
        v.m_customFields.append(fields.at(i), fields.at(i + 1));
    MPalette palette;
    const VisitorGeneralInfoHtmlGenerator generator(&v, &palette);
    const QString section = generator.generateExtraFieldsHtml();
    QCOMPARE(section.isEmpty(), fields.isEmpty());
    QCOMPARE(labels(section), rowLabels);
    // Every string contains the empty one, so the check is left out where nothing is expected to
    // show.
    if (!shown.isEmpty())
        QVERIFY2(plain(section).contains(shown), qPrintable(plain(section)));
    QCOMPARE(generator.generateHtml().contains(QStringLiteral("Custom Fields")), !fields.isEmpty());
}

// The row column is a piece of the expected markup; where it is empty, the test checks that the
// Referrer label is absent.
void tst_VisitorGeneralInfoHtmlGenerator::referrerRow_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("searchPhrase");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("row");
    QTest::newRow("unknown with icon: icon, empty text") << "Unknown"
                                                         << "" << true << "<td align=\"right\"><img";
    QTest::newRow("unknown without icon: row, empty text")
        << "Unknown"
        << "" << false << "<td class=\"field-name\" colspan=\"2\">Referrer:</td><td></td></tr>";
    // Inside the href the ampersand and the quotes are escaped, so a quote in the address cannot
    // end the attribute. The phrase is the visible link text and is escaped separately.
    QTest::newRow("search phrase links to the referrer")
        << "https://s.example/?q=a&b=\"c\""
        << "shoes <b>" << false << "<a href=\"https://s.example/?q=a&amp;b=&quot;c&quot;\">shoes &lt;b&gt;</a>";
    QTest::newRow("search phrase of a non-web referrer is text") << "javascript:alert(1)"
                                                                 << "shoes" << false << "<td>shoes</td>";
    // Its own address goes whole into the card: one longer than any page's would make every card of the visitor that long.
    QTest::newRow("search phrase of an overlong referrer is text")
        << QStringLiteral("https://s.example/?q=shoes&") + QString(1 << 20, QLatin1Char('x')) << "shoes" << false << "<td>shoes</td>";
    QTest::newRow("no referrer: no row") << ""
                                         << "" << false << "";
}

void tst_VisitorGeneralInfoHtmlGenerator::referrerRow()
{
    QFETCH(QString, referrer);
    QFETCH(QString, searchPhrase);
    QFETCH(bool, icon);
    QFETCH(QString, row);
    Visitor v = visitor();
    // A null text is what leaves a row out in generatePairHtml(), while an empty one still gives a
    // row with an empty cell. The empty table entry is therefore passed on as a null string.
    v.m_referrer = referrer.isEmpty() ? QString() : referrer;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    v.m_referrerInfo = ReferrerInfo(QString(), icon ? image : QImage(), searchPhrase);
    MPalette palette;
    const QString details = VisitorGeneralInfoHtmlGenerator(&v, &palette).generateOtherDetailsHtml();
    if (row.isEmpty())
        QVERIFY(!labels(details).contains(QStringLiteral("Referrer")));
    else
        QVERIFY2(details.contains(row), qPrintable(details));
    // A script address may stand in the row as text, but not as the target of a link.
    QVERIFY(!details.contains(QStringLiteral("javascript:")) || !details.contains(QStringLiteral("href=\"javascript")));
}

void tst_VisitorGeneralInfoHtmlGenerator::addressesBecomeLinksTextStaysText()
{
    // Covers the three treatments in one text. The web address is escaped both as target and as
    // link text, so "&" becomes "&amp;" twice; the tags become characters; the mail address gets a
    // mailto target but is shown without it.
    QCOMPARE(VisitorGeneralInfoHtmlGenerator::checkHref(QStringLiteral("see https://a.example/x?y=1&z=2 or <i>mail</i> b@c.example")),
        QStringLiteral("see <a href=\"https://a.example/x?y=1&amp;z=2\">https://a.example/x?y=1&amp;z=2</a> or &lt;i&gt;mail&lt;/i&gt; "
                       "<a href=\"mailto:b@c.example\">b@c.example</a>"));
    QCOMPARE(VisitorGeneralInfoHtmlGenerator::checkHref(QStringLiteral("file:///etc/passwd ftp://f.example/")),
        QStringLiteral("file:///etc/passwd ftp://f.example/"));
    QCOMPARE(VisitorGeneralInfoHtmlGenerator::checkHref(QString()), QString());
    // An empty text has to stay distinct from a null one, because generatePairHtml() leaves out
    // the row of a null text.
    QVERIFY(!VisitorGeneralInfoHtmlGenerator::checkHref(QStringLiteral("")).isNull());
}

void tst_VisitorGeneralInfoHtmlGenerator::visitorWithoutPagesHasNoCurrentPageRow()
{
    Visitor v = visitor();
    v.m_pages = WebPageList();
    QVERIFY(!labels(html(v)).contains(QStringLiteral("Current Page")));
    QVERIFY(labels(html(visitor())).contains(QStringLiteral("Current Page")));
}

void tst_VisitorGeneralInfoHtmlGenerator::paletteChangesOnlyTheStyleSheet()
{
    const Visitor v = visitor();
    MPalette light;
    MPalette dark;
    dark.setDarkColors(QColor(0x80, 0x80, 0x80));
    const QString a = VisitorDetailsView::visitorInfoHtml(&v, &light);
    const QString b = VisitorDetailsView::visitorInfoHtml(&v, &dark);
    QVERIFY(a != b);
    const int bodyA = int(a.indexOf(QStringLiteral("</style>")));
    // From the end of the style sheet on, both documents must be identical, so colours may appear
    // in the style sheet alone. If the tag were missing, indexOf() would give -1 and mid() the
    // whole text, and the comparison would fail because the documents differ.
    QCOMPARE(a.mid(bodyA), b.mid(int(b.indexOf(QStringLiteral("</style>")))));
    QVERIFY(a.contains(QStringLiteral("color: %1;").arg(light.link.name(QColor::HexArgb))));
}

void tst_VisitorGeneralInfoHtmlGenerator::outsideTextIsLiteral_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second;
}

void tst_VisitorGeneralInfoHtmlGenerator::outsideTextIsLiteral()
{
    QFETCH(QString, payload);
    Visitor v = visitor();
    // Puts the same payload into each outside field, with a prefix that tells the fields apart in
    // the rendered text. The user agent, host name, search phrase and custom field name are
    // checked for their literal text below. The referrer, the page address and the custom value
    // are covered by the checks for forbidden markup at the end.
    v.m_userAgent = QStringLiteral("UA ") + payload;
    v.m_hostName = QStringLiteral("H ") + payload;
    v.m_referrer = QStringLiteral("R ") + payload;
    v.m_referrerInfo = ReferrerInfo(QString(), QImage(), QStringLiteral("P ") + payload);
    v.m_pages.addOrUpdatePage(WebPage(2, QStringLiteral("https://h.example/") + payload, 3, 4));
    v.m_customFields.append(QStringLiteral("K ") + payload, QStringLiteral("V ") + payload);
    const QString document = html(v);
    // A long word gets break opportunities in the card's width.
    const QString text = plain(document).remove(QChar(0x200B));
    // Custom fields decode entity references by design; everything else shows as sent, a few lines of it at
    // most, an override as its code.
    for (const QString& prefix : { "UA ", "H ", "P ", "K " }) {
        // Only the custom field name is compared in its decoded form. The prefix is part of the
        // value before singleLine() runs, so that any shortening counts it as the generator does.
        const QString value = prefix + (prefix == QLatin1String("K ") ? VisitorGeneralInfoHtmlGenerator::prepareHtml(payload) : payload);
        QVERIFY2(text.contains(OutsideText::singleLine(value, OutsideText::LongestWrappedValue)), qPrintable(prefix));
    }
    // These look at the markup itself, not the rendered text: an escaped payload has "&lt;" in
    // place of "<", so the raw tag must not occur. The href checks make sure that no script, file
    // or data address became a link.
    QVERIFY(!document.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(!document.contains(QStringLiteral("<img src=x")));
    QVERIFY(!document.contains(QStringLiteral("href=\"javascript")));
    QVERIFY(!document.contains(QStringLiteral("href=\"file")));
    QVERIFY(!document.contains(QStringLiteral("href=\"data")));
}

void tst_VisitorGeneralInfoHtmlGenerator::imagesKeepTheirLogicalSize()
{
    QImage image(32, 24, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // With a ratio of 2, the 32 x 24 pixels cover 16 x 12 logical ones. The markup must state the
    // logical size while the PNG data keeps all the pixels, so the image stays sharp on a dense
    // screen.
    image.setDevicePixelRatio(2);
    const QString markup = VisitorGeneralInfoHtmlGenerator::imageBase64(image);
    QVERIFY(markup.startsWith(QStringLiteral("<img width=\"16\" height=\"12\" src=\"data:image/png;base64,")));
    // Skips the 7 characters of "base64," and drops the 3 that close the element, which leaves the
    // encoded data alone.
    const QString base64 = markup.mid(markup.indexOf(QStringLiteral("base64,")) + 7).chopped(3);
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").size(), QSize(32, 24));
    QCOMPARE(VisitorGeneralInfoHtmlGenerator::imageBase64(QImage()), QString());
}

TALVORA_TEST_CLASS(tst_VisitorGeneralInfoHtmlGenerator)
#include "tst_visitorgeneralinfohtmlgenerator.moc"
