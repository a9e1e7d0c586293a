/*
 * Checks the user-agent analysis from single rules up to whole headers. The table-driven tests
 * pair a text with the system, browser, robot and version expected for it; some ask one matcher or
 * list directly, others go through the complete parse. Further tests cover the length limit, the
 * icons, parallel use and a recorded corpus. The last group compares hand-written shortcuts with
 * the plain regular expressions they replace. The tests share the process-wide parser instance, so
 * the one that checks its construction has to run first.
 */
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include "user_agent_http_header_parser/impl/matcherlist.h"
#include "user_agent_http_header_parser/impl/osmatcherhelpers.h"
#include "user_agent_http_header_parser/impl/resources.h"
#include "user_agent_http_header_parser/impl/specialbrowsermatchers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"
#include "user_agent_http_header_parser/impl/useragenthttpheaderparserimpl.h"

#include <QFile>
#include <QThreadPool>
#include <QtTest>

#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace user_agent_http_header_parser;

namespace {

QString const windowsChrome
    = u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36"_s;

// A function and not a constant at namespace level: a constant would build the tables before main,
// and the first test expects a build count of 0.
UserAgentHttpHeaderParserImpl const& parser()
{
    return UserAgentHttpHeaderParserImpl::instance();
}

// The operating system that the list chooses and the version that it reads, before
// the parser's 64-bit mark.
QPair<QString, QString> osOf(QString const& userAgent)
{
    // When no rule matches, the list returns a matcher whose isNull is true, not a null pointer.
    // Its name can therefore be read without a check, while the version is asked of a real match
    // only.
    OsMatcher const* os = parser().osMatchers().findOsMatcher(userAgent);
    return { os->name(), os->isNull() ? QString() : os->extractVersion(userAgent) };
}

// Works for the robot, browser and system lists alike and keeps their order, on which the position
// checks in the list tests depend.
template <typename T> QStringList namesOf(MatcherList<T> const& list)
{
    QStringList names;
    for (T const* matcher : list.matchers())
        names.append(matcher->name());
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, which is what keeps the
// preloading test first. A slot whose name ends in _data fills the table for the slot of the same
// name, and that slot then runs once per row.
class tst_UserAgentHttpHeaderParser : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: nothing before it may touch the parser's instance.
    void preloadingBuildsTheTablesOnce();

    void versionRule_data();
    void versionRule();
    void matcherRules();
    void matcherLists();

    void bots_data();
    void bots();
    void botList();

    void browsers_data();
    void browsers();
    void browserList();

    void specialBrowsers_data();
    void specialBrowsers();

    void operatingSystems_data();
    void operatingSystems();
    void osList();

    void androidAndMobileDevices_data();
    void androidAndMobileDevices();
    void windowsMobileFamilyAndSymbian_data();
    void windowsMobileFamilyAndSymbian();
    void releaseNames_data();
    void releaseNames();
    void ownVersionRules_data();
    void ownVersionRules();

    void parse();
    void parseOneSideOnly();
    void arch64Detection_data();
    void arch64Detection();
    void overlongHeaderIsCut();

    void icons();
    void parallelParsesAgree();
    void corpusGivesTheRecordedResults();

    void sharedExpressionAgreesWithItsExpression_data();
    void sharedExpressionAgreesWithItsExpression();
    void sharedExpressionSlotsAreReused();
    void mozillaMarksRemovedAsTheExpressionDoes_data();
    void mozillaMarksRemovedAsTheExpressionDoes();
    void devicePiecesCutAsTheExpressionDoes_data();
    void devicePiecesCutAsTheExpressionDoes();
};

void tst_UserAgentHttpHeaderParser::preloadingBuildsTheTablesOnce()
{
    // Fails if anything earlier has asked for the instance, for example a global object or a test
    // placed before this one.
    QCOMPARE(UserAgentHttpHeaderParserImpl::buildCount(), 0);
    UserAgentHttpHeaderParser::startPreloading();
    // At once: the parse either waits for the pool task or builds the tables itself.
    UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(windowsChrome);
    // The expected text also proves that the parse did not run against half-built lists: it needs
    // the system row, the 64-bit mark and the browser row together.
    QCOMPARE(header.osDisplayName(), u"Windows 10 (x64)"_s);
    QCOMPARE(header.browserDisplayName(), u"Chrome (120.0)"_s);
    QVERIFY(!header.osIcon().isNull());
    // Lets the pool task finish before the count is read, for at most ten seconds. Otherwise the
    // task might not have run yet, and the test would prove nothing about a second build.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // The second start queues another task, but the local static in instance() is already
    // initialised, so the task just returns and the count stays at 1.
    UserAgentHttpHeaderParser::startPreloading();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCOMPARE(UserAgentHttpHeaderParserImpl::buildCount(), 1);
}

void tst_UserAgentHttpHeaderParser::versionRule_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("version");

    // The rule takes the name, skips a few non-digits and reads major and minor:
    // "Chrome/120.0.6099.71" gives 120.0, and what follows the minor part is ignored.
    QTest::newRow("major and minor") << u"chrome"_s << u"Mozilla/5.0 Chrome/120.0.6099.71 Safari/537.36"_s << u"120.0"_s;
    QTest::newRow("case ignored") << u"chrome"_s << u"CHROME/5.0"_s << u"5.0"_s;
    // Underscore and comma are accepted between major and minor and written as a point in the
    // result. The blank two rows further on is accepted too, but stays a blank.
    QTest::newRow("underscores") << u"foo"_s << u"Foo_5_1"_s << u"5.1"_s;
    QTest::newRow("comma") << u"foo"_s << u"Foo 10,5"_s << u"10.5"_s;
    QTest::newRow("blank separator stays") << u"foo"_s << u"Foo 5 1"_s << u"5 1"_s;
    // A minor part is required. "Foo/12" ends after the major one, so the result is empty and not
    // "12".
    QTest::newRow("no minor") << u"foo"_s << u"Foo/12"_s << QString();
    // The major part has at most three digits and must follow the skipped non-digits directly. The
    // match can therefore not start inside 1234 and read 234.5.
    QTest::newRow("four digits") << u"foo"_s << u"Foo/1234.5"_s << QString();
    QTest::newRow("third part dropped") << u"foo"_s << u"Foo/1.2.3"_s << u"1.2"_s;
    // Reading stops after the second minor digit, so 1.234 becomes 1.23 and the match still
    // succeeds.
    QTest::newRow("two minor digits at most") << u"foo"_s << u"Foo/1.234"_s << u"1.23"_s;
    QTest::newRow("five non-digits too many") << u"foo"_s << u"Foo-abcd-1.2"_s << QString();
    // The number part is appended to the pattern without a group, so it belongs to the last
    // alternative alone. In "foo bar/2.0" the bare "foo" matches first and captures no number,
    // hence the empty version.
    QTest::newRow("alternation: first alternative wins") << u"foo|bar"_s << u"foo bar/2.0"_s << QString();
    QTest::newRow("alternation: last alternative") << u"foo|bar"_s << u"bar/2.0"_s << u"2.0"_s;
}

void tst_UserAgentHttpHeaderParser::versionRule()
{
    QFETCH(QString, pattern);
    QFETCH(QString, userAgent);
    QFETCH(QString, version);
    // The static function takes the pattern as text on each call, whereas a VersionRule keeps it
    // for repeated use. Both must give the same version for each row.
    QCOMPARE(Matcher::extractVersion(pattern, userAgent), version);
    // The kept rule and the one-off rule are the same rule.
    QCOMPARE(VersionRule(pattern).apply(userAgent), version);
}

void tst_UserAgentHttpHeaderParser::matcherRules()
{
    // A fixed version that is empty but not null means "report no version", and the number in the
    // text is not read. A null one, the default, means that the version is read from the text.
    OsMatcher const emptyFixed(u"AIX"_s, u"foo"_s, QString(), u""_s);
    QCOMPARE(emptyFixed.extractVersion(u"foo 1.2"_s), QString());
    // QCOMPARE treats a null and an empty string as equal, so the line above cannot tell them
    // apart. This check makes sure that the fixed empty string itself comes back.
    QVERIFY(!emptyFixed.extractVersion(u"foo 1.2"_s).isNull());
    // The fixed version wins over the number in the text: 3.1 is reported although the text says
    // 1.2.
    OsMatcher const fixed(u"BeOS"_s, u"foo"_s, QString(), u"3.1"_s);
    QCOMPARE(fixed.extractVersion(u"foo 1.2"_s), u"3.1"_s);
    OsMatcher const reading(u"Haiku"_s, u"foo"_s);
    QCOMPARE(reading.extractVersion(u"foo 1.2"_s), u"1.2"_s);

    BrowserMatcher const negative(u"Amaya"_s, u"foo"_s, u"bar"_s, QString());
    QVERIFY(negative.isMatch(u"xx FOO yy"_s));
    QVERIFY(!negative.isMatch(u"foo bar"_s));
    // An empty expression would match each text and so veto everything. The empty negative pattern
    // must count as "no veto", which the next line checks with a text that the matcher above
    // refuses.
    BrowserMatcher const emptyNegative(u"Arora"_s, u"foo"_s, u""_s, QString());
    QVERIFY(emptyNegative.isMatch(u"foo bar"_s));
    QVERIFY(!emptyNegative.isMatch(u"fo"_s));

    // Inverted greediness makes the plain quantifiers in the patterns lazy. Dropping the option
    // could change what a pattern with a repetition matches, so both patterns are checked for it.
    QCOMPARE(emptyNegative.positivePattern().patternOptions(),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
    QCOMPARE(negative.negativePattern().patternOptions(),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);

    // The brackets appear only with a version, so a browser without one is not shown as "Chrome
    // ()".
    QCOMPARE(Matcher::formatDisplayName(u"Chrome"_s, QString()), u"Chrome"_s);
    QCOMPARE(Matcher::formatDisplayName(u"Chrome"_s, u"120.0"_s), u"Chrome (120.0)"_s);

    // The icon path is derived from the name: lower case, with blanks, slashes and points turned
    // into hyphens. Renaming a rule therefore moves its icon, and the file in the bundle has to be
    // renamed with it.
    QCOMPARE(BrowserMatcher::toIconPath(u"Amazon Silk"_s), u":/browser-icons/amazon-silk.png"_s);
    QCOMPARE(OsMatcher::toIconPath(u"OS/2"_s), u":/os-icons/os-2.png"_s);
    QCOMPARE(OsMatcher::toIconPath(u"Windows 8.1"_s), u":/os-icons/windows-8-1.png"_s);
    // Robots do not get a path from their name but share one picture.
    QCOMPARE(BotMatcher(u"Googlebot"_s).iconPath(), u":/browser-icons/bot.png"_s);

    // A rule without an icon in the bundle works as usual, with a null icon.
    QTest::ignoreMessage(QtCriticalMsg, "No images found by fileName: :/browser-icons/no-such-browser.png");
    // The message has to be announced before this line. Qt Test also fails the test when an
    // announced message does not arrive, so the critical log entry is itself part of what is
    // checked.
    BrowserMatcher const withoutIcon(u"No Such Browser"_s, u"nosuch"_s);
    QVERIFY(withoutIcon.icon().isNull());
    QCOMPARE(withoutIcon.iconPath(), u":/browser-icons/no-such-browser.png"_s);
    QVERIFY(withoutIcon.isMatch(u"NoSuch/1.0"_s));
}

void tst_UserAgentHttpHeaderParser::matcherLists()
{
    // Two rules with one name but different patterns show which lookup goes by name and which by
    // pattern.
    MatcherList<BrowserMatcher> list;
    auto const* first = new BrowserMatcher(u"Bolt"_s, u"alpha"_s);
    auto const* second = new BrowserMatcher(u"Bolt"_s, u"beta"_s);
    list.append(first);
    list.append(second);
    // With a duplicate name the earlier entry is returned, so the second "Bolt" can be reached
    // through its pattern but not by name.
    QCOMPARE(list.findByName(u"Bolt"_s), first);
    QCOMPARE(list.findFirstMatch(u"beta"_s), second);
    // The order in the list decides, not the order in the text: "beta" stands first in the text,
    // yet the rule for "alpha" wins because it was appended first.
    QCOMPARE(list.findFirstMatch(u"beta alpha"_s), first);

    // A search without a hit returns a shared null object. The lines below compare addresses, so a
    // failed lookup by name, a failed match and nullValue() must all give the same object.
    BrowserMatcher const* none = list.findFirstMatch(u"gamma"_s);
    QVERIFY(none);
    QVERIFY(none->isNull());
    // The lookup by name regards case here: "bolt" does not find "Bolt".
    QCOMPARE(list.findByName(u"bolt"_s), none);
    QCOMPARE(MatcherList<BrowserMatcher>::nullValue(), none);

    // The Mozilla marks are removed for the choice of the browser only.
    BrowserMatcherList const& browsers = parser().browserMatchers();
    QVERIFY(browsers.findBrowserMatcher(u"Mozilla/5.0 (X11)"_s)->isNull());
    QVERIFY(browsers.findBrowserMatcher(u"Mozilla/4.0 (X11)"_s)->isNull());
    // Once "Mozilla/5.0" is cut out, the second token is still there and selects the row. The
    // version is read from the full text later, which is why the browser table expects 5.0 for
    // this same header and not 3.01.
    QCOMPARE(browsers.findBrowserMatcher(u"Mozilla/5.0 (X11) Mozilla/3.01"_s)->name(), u"Mozilla"_s);
}

void tst_UserAgentHttpHeaderParser::bots_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("robot");
    QTest::addColumn<QString>("version");

    // The robot list holds both "googlebot" and "Googlebot". The search ignores case and gives the
    // earlier entry, so the expected name is in lower case although the text has a capital.
    QTest::newRow("googlebot, first of its pair")
        << u"Mozilla/5.0 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)"_s << u"googlebot"_s << u"2.1"_s;
    QTest::newRow("after a blank") << u" Googlebot/2.1"_s << u"googlebot"_s << u"2.1"_s;
    QTest::newRow("mediapartners, first of its pair") << u"Mediapartners-Google"_s << u"mediapartners-google"_s << QString();
    QTest::newRow("capitals") << u"Mozilla/5.0 (compatible; YANDEXBOT/3.0)"_s << u"YandexBot"_s << u"3.0"_s;
    // For robots the order in the text decides, unlike in the other lists: Bingbot is named first
    // here and wins over Googlebot.
    QTest::newRow("first robot in the text wins") << u"Bingbot/2.0 (Googlebot/2.1)"_s << u"Bingbot"_s << u"2.0"_s;
    // The list also contains everyday words such as "updated", so a text can count as a robot
    // without any product token.
    QTest::newRow("a plain word") << u"Foo updated Bar"_s << u"updated"_s << QString();
    QTest::newRow("voyager") << u"(voyager)"_s << u"voyager"_s << QString();
    // The robot's name serves as the pattern of the version rule as well, where its point stands
    // for any character.
    QTest::newRow("name as pattern") << u"L.webis/1.2"_s << u"L.webis"_s << u"1.2"_s;
    // The text is cut at blanks, slashes and brackets, and a piece must equal a name as a whole.
    // Here the pieces are "msnbot-media" and "msnbot.htm" among others, and neither is "msnbot".
    QTest::newRow("whole words only: hyphen") << u"msnbot-media/1.1 (+http://search.msn.com/msnbot.htm)"_s << QString() << QString();
    // The semicolon does not separate, so the piece is "YandexBot;" and equals no name. In the
    // rows above the slash ends the name before any semicolon comes.
    QTest::newRow("whole words only: semicolon") << u"(compatible; YandexBot; x)"_s << QString() << QString();
    // A blank ends a piece, so no piece can ever equal a list name that contains one.
    QTest::newRow("names with a blank are never found")
        << u"Mozilla/5.0 (compatible; Yahoo! Slurp; http://help.yahoo.com)"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    // Cutting this text leaves nothing but empty pieces, which must not be taken for a name.
    QTest::newRow("separators only") << u"/ ( ) //"_s << QString() << QString();
}

void tst_UserAgentHttpHeaderParser::bots()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, robot);
    QFETCH(QString, version);
    BotMatcher const* bot = parser().botMatchers().findBotMatcher(userAgent);
    // Even without a robot the search returns an object, so the calls below need no null check.
    QVERIFY(bot);
    QCOMPARE(bot->isNull(), robot.isEmpty());
    QCOMPARE(bot->name(), robot);
    // A null matcher has no pattern to read a version with, so the version is compared for real
    // robots only.
    if (!bot->isNull())
        QCOMPARE(bot->extractVersion(userAgent), version);
}

void tst_UserAgentHttpHeaderParser::botList()
{
    BotMatcherList const& bots = parser().botMatchers();
    QStringList const names = namesOf(bots);
    QCOMPARE(names.size(), 184);
    // Position 0 and position 47 hold the two spellings of one name. The rows for robots rely on
    // the lower-case one coming first.
    QCOMPARE(names.first(), u"googlebot"_s);
    QCOMPARE(names.at(47), u"Googlebot"_s);
    QCOMPARE(names.last(), u"Site-Shot"_s);
    // The seven described entries get neutral names of the described form.
    for (int position : { 4, 18, 19, 31, 32, 142, 155 })
        QVERIFY2(names.at(position - 1).contains(u".example"_s), qPrintable(names.at(position - 1)));
    // These are indexes from zero, while the loop above counts positions from one: 31 and 141 are
    // the positions 32 and 142. Both names contain a blank, so they can be listed but never found
    // in a text.
    QVERIFY(names.at(31).contains(u' '));
    QVERIFY(names.at(141).contains(u' '));
    // The lookup by name ignores case for robots: "Googlebot" returns the first entry,
    // "googlebot", and not the exact spelling at position 47.
    QCOMPARE(bots.findByName(u"Googlebot"_s), bots.matchers().first());
    QCOMPARE(bots.findByName(u"MEDIAPARTNERS-GOOGLE"_s), bots.matchers().at(1));
}

void tst_UserAgentHttpHeaderParser::browsers_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("version");

    QTest::newRow("Mozilla with another version") << u"Mozilla/5.0 (X11) Mozilla/3.01"_s << u"Mozilla"_s << u"5.0"_s;
    // The text carries Chrome, Safari and Edg tokens. Chrome stands much earlier in the list than
    // Microsoft Edge, at index 9 against 64, so this row depends on Chrome refusing the text.
    QTest::newRow("Edg without Mobile")
        << u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91"_s
        << u"Microsoft Edge"_s << u"120.0"_s;
    // The token reads 40.15254, of which the version rule keeps two minor digits, hence 40.15.
    QTest::newRow("Edge with Mobile") << u"Mozilla/5.0 (Windows Mobile 10) Edge/40.15254.603"_s << u"Microsoft Edge Mobile"_s << u"40.15"_s;
    QTest::newRow("Firefox and SeaMonkey") << u"Mozilla/5.0 (Windows NT 6.1; rv:60.0) Gecko/20100101 Firefox/60.0 SeaMonkey/2.53.1"_s
                                           << u"SeaMonkey"_s << u"2.53"_s;
    QTest::newRow("Firefox and Thunderbird") << u"Mozilla/5.0 (X11; rv:102.0) Gecko/20100101 Firefox/102.0 Thunderbird/102.6.1"_s
                                             << u"Thunderbird"_s << u"102.6"_s;
    QTest::newRow("Firefox") << u"Mozilla/5.0 (X11; rv:121.0) Gecko/20100101 Firefox/121.0"_s << u"Firefox"_s << u"121.0"_s;
    // A text with WebKit but no better token falls to this general row. The next row adds a
    // Version token, which is enough to make the row refuse and leave the browser empty.
    QTest::newRow("WebKit without Safari or Version")
        << u"Mozilla/5.0 (X11) AppleWebKit/605.1.15 (KHTML, like Gecko)"_s << u"Webkit Based Browser"_s << u"605.1"_s;
    QTest::newRow("WebKit with Version") << u"Mozilla/5.0 (X11) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/1.0"_s << QString()
                                         << QString();
    QTest::newRow("IBrowse") << u"IBrowse/2.4 (AmigaOS 3.9)"_s << u"IBrowse"_s << u"2.4"_s;
    QTest::newRow("Palemoon in capitals") << u"Mozilla/5.0 (X11; rv:60.9) Gecko/20100101 Goanna/4.8 Firefox/68.0 PALEMOON/28.17.0"_s
                                          << u"Palemoon"_s << u"28.17"_s;
    QTest::newRow("ucweb") << u"UCWEB/2.0 (Java; U; MIDP-2.0)"_s << u"UC Browser"_s << u"2.0"_s;
    // Compared with the row above, the extra bidubrowser token changes the browser, and the
    // version is read after that token, not after UCWEB.
    QTest::newRow("ucweb and bidubrowser") << u"UCWEB/2.0 (Java; U; MIDP-2.0) bidubrowser/2.6"_s << u"Baidu Browser"_s << u"2.6"_s;
    QTest::newRow("the chat service's co-browser") << u"Mozilla/5.0 (X11) TALVORA"_s << u"CoBrowser"_s << QString();
    // The number follows an alternative that is not the last one in the pattern, so the version
    // rule captures nothing, as in the alternation rows of the version rule test.
    QTest::newRow("alternation: no version") << u"Mozilla/5.0 (X11) cobrowser/1.2"_s << u"CoBrowser"_s << QString();
    // "NetFront/35" is followed by a blank and a letter. Without a minor digit there is no
    // version.
    QTest::newRow("NetFront: no version") << u"SAMSUNG-SGH-A867/A867UCHJ3 SHP/VPP/R5 NetFront/35 SMM-MMS/1.2.0"_s << u"NetFront"_s
                                          << QString();
}

void tst_UserAgentHttpHeaderParser::browsers()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, browser);
    QFETCH(QString, version);
    // Goes through the complete parse, so a row also fails when a robot name in its text takes
    // over the browser side.
    UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(userAgent);
    QCOMPARE(header.browserName(), browser);
    QCOMPARE(header.browserVersion(), version);
}

void tst_UserAgentHttpHeaderParser::browserList()
{
    QStringList const names = namesOf(parser().browserMatchers());
    QCOMPARE(names.size(), 113);
    // The first 14 entries are asked before the rest and their order matters: "Mobile Chrome" and
    // "Chrome", for example, both look for similar tokens. A new entry in this block shifts the
    // indexes used further down.
    QCOMPARE(names.mid(0, 14),
        QStringList({ u"Chromium WebView"_s, u"Obigo"_s, u"Opera Mini"_s, u"Opera Mobile"_s, u"QQBrowser"_s, u"Safari"_s, u"Vivaldi"_s,
            u"Mobile Internet Explorer"_s, u"Android Browser"_s, u"Chrome"_s, u"Internet Explorer"_s, u"Mobile Chrome"_s,
            u"Mobile Safari"_s, u"Opera"_s }));
    QCOMPARE(names.at(14), u"Mobile DuckDuckGo"_s);
    QCOMPARE(names.indexOf(u"Microsoft Edge"_s), 64);
    QCOMPARE(names.indexOf(u"Firefox"_s), 107);
    QCOMPARE(names.last(), u"WeChat"_s);
    // Putting the names into a set drops duplicates. An equal size means that each name is unique,
    // so a lookup by name can reach each browser.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 113);
    int negatives = 0;
    // Skips the 14 leading entries. For the remaining 99 the test counts the veto patterns and
    // makes sure that no version is fixed, so their versions come from the text.
    for (BrowserMatcher const* matcher : parser().browserMatchers().matchers().mid(14)) {
        negatives += matcher->negativePattern().pattern().isEmpty() ? 0 : 1;
        QVERIFY(matcher->fixedVersion().isNull());
    }
    QCOMPARE(negatives, 4);
    // The pattern is the name in lower case without its blank, which is how the token is written
    // in the headers.
    QCOMPARE(parser().browserMatchers().findByName(u"MIUI Browser"_s)->positivePattern().pattern(), u"miuibrowser"_s);
}

void tst_UserAgentHttpHeaderParser::specialBrowsers_data()
{
    QTest::addColumn<QString>("matcher");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("version");

    // A text from an embedded browser view: it has "wv", a Version token and a Chrome token at
    // once. Several rows reuse it, to show that one matcher accepts it while Chrome and Mobile
    // Chrome refuse it.
    QString const webView
        = u"Mozilla/5.0 (Linux; Android 13; Pixel 7 Build/TQ3A.230901.001; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 "
          u"Chrome/120.0.6099.43 Mobile Safari/537.36"_s;
    QTest::newRow("Chrome") << u"Chrome"_s << windowsChrome << true << u"120.0"_s;
    // The matcher accepts the text but treats 0.0 as a placeholder, so browser and version have to
    // be checked separately.
    QTest::newRow("Chrome: 0.0 is no version") << u"Chrome"_s << u"Chrome/0.0"_s << true << QString();
    // The general rule would return "5 1" for this text. Chrome's own rule does not accept a blank
    // between major and minor.
    QTest::newRow("Chrome: blank separator is no version") << u"Chrome"_s << u"Chrome 5 1"_s << true << QString();
    QTest::newRow("Chrome: not on Android") << u"Chrome"_s << webView << false << QString();
    // The version names the embedding app as well: Chrome's number first, then the last token of
    // the text with its own number, cut to major and minor.
    QTest::newRow("WebView with app") << u"Chromium WebView"_s << webView + u" Instagram 312.0.0.32.112"_s << true
                                      << u"120.0, Instagram 312.0"_s;
    QTest::newRow("WebView alone") << u"Chromium WebView"_s << webView << true << u"120.0"_s;
    // Without a number after the app name the result still carries one, 4.0, which in this text
    // stands in the Version token.
    QTest::newRow("WebView: app without number") << u"Chromium WebView"_s << webView + u" FooApp"_s << true << u"120.0, FooApp 4.0"_s;
    QTest::newRow("WebView: needs a version token")
        << u"Chromium WebView"_s << u"Chrome/120.0.6099.43 Mobile Safari/537.36"_s << false << QString();
    // This text has no MSIE token, so the number comes from "rv:11.0". The next row has MSIE and
    // no rv.
    QTest::newRow("IE 11") << u"Internet Explorer"_s << u"Mozilla/5.0 (Windows NT 6.1; Trident/7.0; rv:11.0) like Gecko"_s << true
                           << u"11.0"_s;
    QTest::newRow("IE 10") << u"Internet Explorer"_s << u"Mozilla/4.0 (compatible; MSIE 10.0; Windows NT 6.2)"_s << true << u"10.0"_s;
    // "rv:11" has no minor part, yet the expected version is 11.0.
    QTest::newRow("Mobile IE: short rv") << u"Mobile Internet Explorer"_s
                                         << u"Mozilla/5.0 (Mobile; Windows Phone 8.1; ARM; Trident/7.0; Touch; rv:11; IEMobile/11.0)"_s
                                         << true << u"11.0"_s;
    QTest::newRow("Mobile IE: MSIE") << u"Mobile Internet Explorer"_s
                                     << u"Mozilla/5.0 (compatible; MSIE 10.0; Windows Phone 8.0; Trident/6.0; IEMobile/10.0; ARM; Touch)"_s
                                     << true << u"10.0"_s;
    QTest::newRow("Mobile IE: desktop") << u"Mobile Internet Explorer"_s
                                        << u"Mozilla/5.0 (Windows NT 6.1; Trident/7.0; rv:11.0) like Gecko"_s << false << QString();
    QTest::newRow("Mobile Chrome: Android stock browser") << u"Mobile Chrome"_s << webView << false << QString();
    // On the iPhone the browser announces itself as CriOS, and the version is read from that
    // token.
    QTest::newRow("Mobile Chrome: iPhone")
        << u"Mobile Chrome"_s
        << u"Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1"_s
        << true << u"120.0"_s;
    // Both "Version/17.0" and "Safari/604.1" are present, and the Safari token is the one that is
    // read.
    QTest::newRow("Mobile Safari: Safari token first")
        << u"Mobile Safari"_s
        << u"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1"_s
        << true << u"604.1"_s;
    // Here the Safari token repeats the WebKit number, 605.1.15. It is not passed on as a browser
    // version, and the version stays empty.
    QTest::newRow("Safari: a WebKit build is no version")
        << u"Safari"_s
        << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15"_s
        << true << QString();
    // The unusual spelling in this text is the point of the row, because the build table is
    // reached through it: 419.3 becomes 3.0. The next row has the usual spelling and expects an
    // empty version, so neither text should be corrected.
    QTest::newRow("Safari: build table") << u"Safari"_s << u"Mozilla/5.0 (Macintosh) ApleWebkit/419.3 (KHTML, like Gecko) Safari"_s << true
                                         << u"3.0"_s;
    QTest::newRow("Safari: AppleWebKit is not read")
        << u"Safari"_s << u"Mozilla/5.0 (Macintosh) AppleWebKit/419.3 (KHTML, like Gecko) Safari"_s << true << QString();
    QTest::newRow("Safari: never with Mobile") << u"Safari"_s << u"Safari/604.1 Mobile"_s << false << QString();
    QTest::newRow("Obigo") << u"Obigo"_s << u"Obigo/7"_s << true << u"7.0"_s;
    QTest::newRow("Teleca") << u"Obigo"_s << u"Teleca Q7;"_s << true << u"7.0"_s;
    // "Opera/9.80" comes before "Version/12.16" in rank, so 9.80 is reported. For Opera Mobile, a
    // few rows below, the Version token supplies the number, since its own token is followed by
    // "ADR".
    QTest::newRow("Opera: own token first") << u"Opera"_s << u"Opera/9.80 (Windows NT 6.1; WOW64) Presto/2.12.388 Version/12.16"_s << true
                                            << u"9.80"_s;
    QTest::newRow("Opera: OPR") << u"Opera"_s << windowsChrome + u" OPR/95.0.4635.46"_s << true << u"95.0"_s;
    QTest::newRow("Opera Mini: att") << u"Opera Mini"_s << u"Opera Mini/att/4.2"_s << true << u"4.2"_s;
    QTest::newRow("Opera Mobile") << u"Opera Mobile"_s << u"Opera/9.80 (Android 2.3.3; Linux; Opera Mobi/ADR-1111101157; U) Version/11.50"_s
                                  << true << u"11.50"_s;
    // Two digits without a point are read as major and minor, so 45 becomes 4.5.
    QTest::newRow("QQBrowser: two digits") << u"QQBrowser"_s << u"MQQBrowser/45 Mobile"_s << true << u"4.5"_s;
    QTest::newRow("Vivaldi") << u"Vivaldi"_s << windowsChrome + u" Vivaldi/6.5.3206.48"_s << true << u"6.5"_s;
    QTest::newRow("Android Browser")
        << u"Android Browser"_s
        << u"Mozilla/5.0 (Linux; U; Android 4.0.3; de-de; Galaxy S II Build/GRJ22) AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 "
           u"Mobile Safari/534.30"_s
        << true << u"4.0"_s;
}

void tst_UserAgentHttpHeaderParser::specialBrowsers()
{
    QFETCH(QString, matcher);
    QFETCH(QString, userAgent);
    QFETCH(bool, accepted);
    QFETCH(QString, version);
    // Asks one matcher by name, apart from the order of the list. A refusal here is the matcher's
    // own decision and not the result of another row being asked earlier.
    BrowserMatcher const* browser = parser().browserMatchers().findByName(matcher);
    // A mistyped name would return the null matcher, and the rows that expect a refusal might then
    // pass without testing anything.
    QVERIFY(!browser->isNull());
    QCOMPARE(browser->isMatch(userAgent), accepted);
    // A refused text has no meaningful version, so the version column of such rows is not read.
    if (accepted)
        QCOMPARE(browser->extractVersion(userAgent), version);
}

void tst_UserAgentHttpHeaderParser::operatingSystems_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("version");

    // The release is part of the system's name, so the version is empty. "Windows NT 6.1" selects
    // the row "Windows 7" and no number is repeated.
    QTest::newRow("Windows 7") << u"Mozilla/5.0 (Windows NT 6.1) Gecko"_s << u"Windows 7"_s << QString();
    // The text has two 64-bit marks, yet the version is empty, because osOf asks the matcher
    // alone. The x64 suffix is added in the parser.
    QTest::newRow("Windows 10") << u"Mozilla/5.0 (Windows NT 10.0; Win64; x64)"_s << u"Windows 10"_s << QString();
    QTest::newRow("NT 11 without tv") << u"Mozilla/5.0 (Windows NT 11.0)"_s << u"Windows NT"_s << QString();
    QTest::newRow("NT 4") << u"Mozilla/4.0 (compatible; MSIE 4.01; Windows NT 4.0)"_s << u"Windows NT"_s << u"4.0"_s;
    QTest::newRow("Win98") << u"Mozilla/4.0 (compatible; MSIE 5.5; Win98)"_s << u"Windows 98"_s << QString();
    QTest::newRow("Win 9x 4.90") << u"Mozilla/4.0 (compatible; MSIE 6.0; Win 9x 4.90)"_s << u"Windows ME"_s << QString();
    // "Win16" is followed by no version, so the 3.1 can only be the fixed one of this row.
    QTest::newRow("Win16 has a fixed version") << u"Mozilla/2.0 (compatible; MSIE 3.0; Win16)"_s << u"Windows 3.x"_s << u"3.1"_s;
    // The word HTC vetoes the row for XP. The text then falls to the general Windows NT matcher,
    // which reports no version for 5.1.
    QTest::newRow("XP refuses HTC") << u"Mozilla/4.0 (Windows NT 5.1; HTC)"_s << u"Windows NT"_s << QString();
    QTest::newRow("Linux") << u"Mozilla/5.0 (X11; Linux i686) Foo/2.5"_s << u"Linux"_s << QString();
    QTest::newRow("Arch Linux") << u"Mozilla/5.0 (X11; Arch Linux i686)"_s << u"Arch Linux"_s << QString();
    // The veto word makes the Linux row refuse, and "Linux; Arch" is not the phrase that the Arch
    // Linux row looks for. No system is left.
    QTest::newRow("Linux refuses arch") << u"Mozilla/5.0 (X11; Linux; Arch)"_s << QString() << QString();
    // The general rule skips the blank and the x after "CrOS", then reads 86 and 64 with the
    // underscore as separator. The processor name thus supplies the 86.64.
    QTest::newRow("Chrome OS")
        << u"Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/107.0.0.0 Safari/537.36"_s
        << u"Chrome OS"_s << u"86.64"_s;
    QTest::newRow("ouya") << u"Mozilla/5.0 (Linux; U; OUYA 1.0)"_s << u"Game Console"_s << u"1.0"_s;
    QTest::newRow("FreeBSD") << u"Mozilla/5.0 (X11; FreeBSD 13.2; rv:109.0) Gecko/20100101 Firefox/115.0"_s << u"FreeBSD"_s << u"13.2"_s;
    // The token has a number right after it, but it matches an alternative that does not carry the
    // number part, so the version is empty.
    QTest::newRow("Google TV: last alternative only") << u"Mozilla/5.0 (X11; GoogleTV 3.2)"_s << u"Google TV"_s << QString();
    QTest::newRow("Kubuntu is Ubuntu's") << u"Mozilla/5.0 (X11; Kubuntu; Linux i686)"_s << u"Ubuntu"_s << QString();
    QTest::newRow("Maemo refuses sailfish") << u"Mozilla/5.0 (Maemo; sailfish; Mobile: 1.0)"_s << u"Sailfish OS"_s << u"1.0"_s;
}

void tst_UserAgentHttpHeaderParser::operatingSystems()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, version);
    // Compares name and version together. An unknown system shows up as two empty strings, which
    // equal the null strings in the rows.
    QCOMPARE(osOf(userAgent), qMakePair(os, version));
}

void tst_UserAgentHttpHeaderParser::osList()
{
    OsMatcherList const& list = parser().osMatchers();
    QStringList const names = namesOf(list);
    QCOMPARE(names.size(), 82);
    // Of the first 24 entries the Windows CE, Mobile and Phone matchers stand in this order, so a
    // text that names both CE and Mobile goes to CE.
    QCOMPARE(names.mid(0, 24),
        QStringList({ u"ALTLinux"_s, u"BlackBerry"_s, u"Debian"_s, u"Fedora"_s, u"iOS"_s, u"macOS"_s, u"Mandriva"_s, u"Mint"_s, u"OS/2"_s,
            u"Red Hat"_s, u"Symbian"_s, u"Smart TV"_s, u"PlayStation"_s, u"Ubuntu"_s, u"Android"_s, u"Android TV"_s, u"Brew"_s, u"LiMo"_s,
            u"Mobile Device"_s, u"Nintendo"_s, u"Windows CE"_s, u"Windows Mobile"_s, u"Windows Phone"_s, u"Xbox"_s }));
    QCOMPARE(names.at(24), u"Apple TV"_s);
    QCOMPARE(names.at(79), u"Windows 11"_s);
    // Windows NT comes after the named Windows rows, so that it gets what they refused. Linux is
    // last because many other systems also have "Linux" in their texts and would otherwise never
    // be chosen.
    QCOMPARE(names.at(80), u"Windows NT"_s);
    QCOMPARE(names.at(81), u"Linux"_s);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 82);
    int negatives = 0;
    int fixed = 0;
    for (OsMatcher const* matcher : list.matchers().mid(24)) {
        // Windows NT is a special matcher placed near the end of the list, not a plain row, so it
        // is kept out of the two counts.
        if (matcher->name() == u"Windows NT"_s)
            continue;
        negatives += matcher->negativePattern().pattern().isEmpty() ? 0 : 1;
        // Tests for null and not for empty: a fixed version that is an empty string counts as
        // fixed, since it stops the version from being read.
        fixed += matcher->fixedVersion().isNull() ? 0 : 1;
    }
    QCOMPARE(negatives, 9);
    QCOMPARE(fixed, 19);
    QCOMPARE(list.findByName(u"Apple TV"_s)->positivePattern().pattern(), u"appletv"_s);
}

void tst_UserAgentHttpHeaderParser::androidAndMobileDevices_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("version");

    // The version is cut to major and minor before the name is looked up: 4.4.2 becomes 4.4, which
    // is "Kit Kat".
    QTest::newRow("4.4.2") << u"Mozilla/5.0 (Linux; Android 4.4.2; Nexus 5) AppleWebKit/537.36"_s << u"Android"_s << u"4.4 Kit Kat"_s;
    QTest::newRow("5.0.2") << u"Mozilla/5.0 (Linux; Android 5.0.2; X)"_s << u"Android"_s << u"5.0 Lollipop"_s;
    // No release name is known for 4.3, and the minor part is dropped along with it. The same
    // happens to 12.1 below, which becomes 12.
    QTest::newRow("4.3 has no name") << u"Mozilla/5.0 (Linux; Android 4.3; X)"_s << u"Android"_s << u"4"_s;
    QTest::newRow("12.1") << u"Mozilla/5.0 (Linux; Android 12.1; X)"_s << u"Android"_s << u"12"_s;
    QTest::newRow("major only") << u"Mozilla/5.0 (Linux; Android 10; K)"_s << u"Android"_s << u"10"_s;
    QTest::newRow("major only with a name") << u"Mozilla/5.0 (Linux; Android 9; K)"_s << u"Android"_s << u"9 Pie"_s;
    QTest::newRow("major only: Honeycomb") << u"Mozilla/5.0 (Linux; Android 3; K)"_s << u"Android"_s << u"3 Honeycomb"_s;
    // Neither Android nor a version is in this text. The model MB860 selects the system, and the
    // device table supplies the 2.2.
    QTest::newRow("model from the table") << u"Mozilla/5.0 (MB860; U)"_s << u"Android"_s << u"2.2 Froyo"_s;
    // The pattern ignores case and still accepts the model, but the table lookup is exact. The
    // system is found and the version is not.
    QTest::newRow("model in lower case") << u"Mozilla/5.0 (mb860; U)"_s << u"Android"_s << QString();
    // The text is cut at the hyphen before the lookup, into "S7" and "312u", so a key that
    // contains a hyphen is never found.
    QTest::newRow("model with a hyphen") << u"Mozilla/5.0 (S7-312u; U)"_s << u"Android"_s << QString();
    QTest::newRow("never with Windows") << u"Mozilla/5.0 (Windows NT 10.0; Android 9)"_s << u"Windows 10"_s << QString();
    QTest::newRow("AndroidTV without blank is Android") << u"Mozilla/5.0 (Linux; AndroidTV 9)"_s << u"Android"_s << QString();
    QTest::newRow("Android TV") << u"Mozilla/5.0 (Linux; Android TV 7.1.2; Foo)"_s << u"Android TV"_s << u"7.1 Nougat"_s;
    QTest::newRow("Android TV, major only") << u"Mozilla/5.0 (Linux; Android TV10)"_s << u"Android TV"_s << u"10"_s;
    QTest::newRow("gtv is neither") << u"Mozilla/5.0 (Linux; Android 4.2; gtv)"_s << u"Google TV"_s << QString();
    QTest::newRow("Brew version") << u"Mozilla/5.0 (BREW/3.1.5; Foo)"_s << u"Brew"_s << u"3.1"_s;
    QTest::newRow("Brew model with version") << u"Mozilla/4.0 (U960; Foo)"_s << u"Brew"_s << u"3.1"_s;
    // The model is known, but the table has no version for it. It still decides the system.
    QTest::newRow("Brew model without version") << u"Mozilla/4.0 (C395; Foo)"_s << u"Brew"_s << QString();
    QTest::newRow("LiMo model") << u"Mozilla/5.0 (i6410; U)"_s << u"LiMo"_s << u"2.0"_s;
    QTest::newRow("LiMo model in capitals") << u"Mozilla/5.0 (I6410; U)"_s << u"LiMo"_s << QString();
    QTest::newRow("LiMo named first") << u"Mozilla/5.0 (LiMo; i6410; U)"_s << u"LiMo"_s << QString();
    QTest::newRow("mobile device") << u"Foo/1.0 (J2ME; MIDP)"_s << u"Mobile Device"_s << QString();
    QTest::newRow("mobile device refuses Android") << u"Foo/1.0 (J2ME; Android 2.3)"_s << u"Android"_s << u"2.3 Gingerbread"_s;
    // The text also says Linux and ARM, which other rows look for. The CrKey token must win, and
    // the vendor's name takes the place of the version.
    QTest::newRow("Chromecast") << u"Mozilla/5.0 (X11; Linux armv7l) Chrome/88.0.4324.152 Safari/537.36 CrKey/1.56.500000"_s
                                << u"Smart TV"_s << u"Google Chromecast"_s;
    QTest::newRow("Opera TV only") << u"Opera/9.80 (Linux mips; Opera TV Store/5599) Presto/2.12.362 Version/12.11"_s << u"Smart TV"_s
                                   << QString();
    // Two vendors accept it; the first in table order names it, on every run.
    QTest::newRow("vendor in table order") << u"Mozilla/5.0 (Linux; TSBNetTV/2.0)"_s << u"Smart TV"_s << u"Philips NETTV"_s;
    QTest::newRow("never with tizen") << u"Mozilla/5.0 (SMART-TV; Linux; Tizen 5.0)"_s << u"Tizen"_s << u"5.0"_s;
}

void tst_UserAgentHttpHeaderParser::androidAndMobileDevices()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, version);
    QCOMPARE(osOf(userAgent), qMakePair(os, version));
}

void tst_UserAgentHttpHeaderParser::windowsMobileFamilyAndSymbian_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("version");

    QTest::newRow("SymbianOS") << u"Mozilla/5.0 (SymbianOS/9.2; U)"_s << u"Symbian"_s << u"9.2"_s;
    // The number after Symbian is read, not the 5.2 after Series60, which counts the user
    // interface platform.
    QTest::newRow("Symbian/3") << u"Mozilla/5.0 (Symbian/3; Series60/5.2)"_s << u"Symbian"_s << u"3"_s;
    QTest::newRow("SymbOS") << u"Mozilla/5.0 (SymbOS 10.12.3)"_s << u"Symbian"_s << u"10.12"_s;
    // The text is cut at the slash, so "Nokia5230" is looked up as a whole word. Its own 21.0 is
    // ignored and the table gives 9.4.
    QTest::newRow("device token") << u"Mozilla/5.0 (Series60/5.0 Nokia5230/21.0)"_s << u"Symbian"_s << u"9.4"_s;
    // The first device has an empty value in the table. The search goes on past it to "NokiaC6",
    // where stopping at the first known device would lose the version.
    QTest::newRow("empty device value passed over") << u"Mozilla/5.0 (S60; NOKIAN78; NokiaC6)"_s << u"Symbian"_s << u"9.4"_s;
    QTest::newRow("empty device value alone") << u"Mozilla/5.0 (S60; NOKIAN78)"_s << u"Symbian"_s << QString();
    QTest::newRow("device case matters") << u"Mozilla/5.0 (S60; nokia5230)"_s << u"Symbian"_s << QString();
    QTest::newRow("Windows CE") << u"Mozilla/4.0 (compatible; MSIE 6.0; Windows CE 5.2)"_s << u"Windows CE"_s << u"5.2"_s;
    QTest::newRow("Windows CE device") << u"Mozilla/5.0 (CV41W; U)"_s << u"Windows CE"_s << u"6.0"_s;
    // CE is asked before Mobile. After "CE" the next digit is too far away for the version rule,
    // so the 6.5 that belongs to Mobile is not read and the version is empty.
    QTest::newRow("CE before Mobile") << u"Mozilla/4.0 (Windows CE; Windows Mobile 6.5)"_s << u"Windows CE"_s << QString();
    QTest::newRow("Windows Mobile") << u"Mozilla/4.0 (Windows Mobile 6.5)"_s << u"Windows Mobile"_s << u"6.5"_s;
    QTest::newRow("Windows Mobile device") << u"Mozilla/4.0 (Windows Mobile; HTC_P3300)"_s << u"Windows Mobile"_s << u"5.0"_s;
    QTest::newRow("Windows Mobile 2003") << u"Mozilla/4.0 (9090; U)"_s << u"Windows Mobile"_s << u"2003"_s;
    // This row and the next differ in one letter's case. Both are Windows Mobile through the
    // pattern, but the exact key "i220" alone has a version.
    QTest::newRow("Windows Mobile device case") << u"Mozilla/4.0 (I220; U)"_s << u"Windows Mobile"_s << QString();
    QTest::newRow("Windows Mobile device i220") << u"Mozilla/4.0 (i220; U)"_s << u"Windows Mobile"_s << u"6.1"_s;
    // Linux in any case makes the Windows Mobile matcher refuse, and the text ends up with the
    // last row of the list.
    QTest::newRow("Windows Mobile never with Linux") << u"Mozilla/4.0 (Windows Mobile 6.5; LINUX)"_s << u"Linux"_s << QString();
    QTest::newRow("Windows Phone OS") << u"Mozilla/5.0 (compatible; MSIE 9.0; Windows Phone OS 7.5; Trident/5.0; IEMobile/9.0)"_s
                                      << u"Windows Phone"_s << u"7.5"_s;
    QTest::newRow("Windows Phone") << u"Mozilla/5.0 (Windows Phone 8.1; ARM; Trident/7.0)"_s << u"Windows Phone"_s << u"8.1"_s;
    QTest::newRow("pattern key") << u"Mozilla/5.0 (Windows NT 6.1; CF-31)"_s << u"Windows Phone"_s << QString();
    // No phone is named here. ARM gives the match, and the word Windows confirms it. There is no
    // phone version to read, so it stays empty.
    QTest::newRow("Windows on ARM") << u"Mozilla/5.0 (Windows NT 6.2; ARM; Trident/6.0; Touch)"_s << u"Windows Phone"_s << QString();
    // The counterpart of the row above: "armv7l" contains ARM without regard to case, but nothing
    // names Windows, so the text goes on to Linux.
    QTest::newRow("ARM Linux is no phone")
        << u"Mozilla/5.0 (X11; Linux armv7l) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36"_s << u"Linux"_s
        << QString();
    // The Windows Phone matcher is asked before the row for Windows 7, so a single device token
    // outweighs "Windows NT 6.1", and the version is the device's 7.0.
    QTest::newRow("desktop with a phone token") << u"Mozilla/5.0 (Windows NT 6.1; E6230)"_s << u"Windows Phone"_s << u"7.0"_s;
    QTest::newRow("never with sony") << u"Mozilla/5.0 (Windows Phone 8.0; Sony)"_s << QString() << QString();
}

void tst_UserAgentHttpHeaderParser::windowsMobileFamilyAndSymbian()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, version);
    QCOMPARE(osOf(userAgent), qMakePair(os, version));
}

void tst_UserAgentHttpHeaderParser::releaseNames_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("version");

    QTest::newRow("Ubuntu 20.04") << u"Mozilla/5.0 (X11; Linux i686; Ubuntu/20.04)"_s << u"Ubuntu"_s << u"20.04 \"Focal Fossa\""_s;
    // A release without a name keeps its bare number. macOS differs, as the row for 13 below
    // shows: there an unnamed release has no version at all.
    QTest::newRow("Ubuntu unnamed") << u"Mozilla/5.0 (X11; Ubuntu/22.04)"_s << u"Ubuntu"_s << u"22.04"_s;
    QTest::newRow("Ubuntu without number") << u"Mozilla/5.0 (X11; Ubuntu; Linux x86_64)"_s << u"Ubuntu"_s << QString();
    QTest::newRow("Catalina") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)"_s << u"macOS"_s << u"10.15 \"Catalina\""_s;
    QTest::newRow("Yosemite") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_10_5)"_s << u"macOS"_s << u"10.10 \"Yosemite\""_s;
    QTest::newRow("Puma") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_1_5)"_s << u"macOS"_s << u"10.1 \"Puma\""_s;
    // From 11 on the major number alone identifies the release, so 11_2_3 becomes 11. For 10 the
    // minor part is needed: 10_15 is Catalina and 10_10 is Yosemite.
    QTest::newRow("Big Sur") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 11_2_3)"_s << u"macOS"_s << u"11 \"Big Sur\""_s;
    QTest::newRow("Monterey") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 12_6)"_s << u"macOS"_s << u"12 \"Monterey\""_s;
    QTest::newRow("macOS 13") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 13_1)"_s << u"macOS"_s << QString();
    QTest::newRow("Darwin 22") << u"Foo/1.0 Darwin/22.1.0"_s << u"macOS"_s << QString();
    // iPhone texts contain "like Mac OS X". The iOS matcher is asked before the one for macOS and
    // reads 16_6 from "iPhone OS".
    QTest::newRow("Mac OS X with iPhone is iOS") << u"Mozilla/5.0 (iPhone; CPU iPhone OS 16_6 like Mac OS X)"_s << u"iOS"_s << u"16.6"_s;
    QTest::newRow("Mint") << u"Mozilla/5.0 (X11; Linux Mint 19.3)"_s << u"Mint"_s << u"19.3 \"Tricia\""_s;
    // A major number alone is completed with a zero, since the names are stored under major and
    // minor.
    QTest::newRow("Mint major") << u"Mozilla/5.0 (X11; Mint/18)"_s << u"Mint"_s << u"18.0 \"Sarah\""_s;
    QTest::newRow("Mint unnamed") << u"Mozilla/5.0 (X11; Mint 21)"_s << u"Mint"_s << u"21.0"_s;
    QTest::newRow("Fedora") << u"Mozilla/5.0 (X11; Fedora/19)"_s << u"Fedora"_s << u"19 \"Schrödinger's Cat\""_s;
    QTest::newRow("Fedora unnamed") << u"Mozilla/5.0 (X11; Fedora/38)"_s << u"Fedora"_s << u"38"_s;
    QTest::newRow("Debian") << u"Mozilla/5.0 (X11; Debian-7.0)"_s << u"Debian"_s << u"7.0 \"wheezy\""_s;
    QTest::newRow("BlackBerry model") << u"BlackBerry9700/5.0.0.351 Profile/MIDP-2.1"_s << u"BlackBerry"_s << u"5.0"_s;
    // The first "BlackBerry" is followed by no model; the second one has it after a blank. The
    // version 6.0 is nowhere in the text and comes from the model table.
    QTest::newRow("BlackBerry model after blank") << u"Mozilla/5.0 (BlackBerry; U; BlackBerry 9800; en)"_s << u"BlackBerry"_s << u"6.0"_s;
    QTest::newRow("BlackBerry unknown model") << u"BlackBerry1234/1"_s << u"BlackBerry"_s << QString();
    // BlackBerry stands before Android in the list, so its matcher has to refuse this text for
    // Android to get it.
    QTest::newRow("BlackBerry never with Android") << u"BlackBerry9700 Android 2.3"_s << u"Android"_s << u"2.3 Gingerbread"_s;
}

void tst_UserAgentHttpHeaderParser::releaseNames()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, version);
    QCOMPARE(osOf(userAgent), qMakePair(os, version));
}

void tst_UserAgentHttpHeaderParser::ownVersionRules_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("version");

    QTest::newRow("ALTLinux") << u"Foo (ALTLinux Sisyphus 2.0)"_s << u"ALTLinux"_s << u"2.0"_s;
    QTest::newRow("ALTLinux underscore") << u"Foo (ALTLinux Sisyphus 2_0)"_s << u"ALTLinux"_s << u"2_0"_s;
    // The matcher wants more text between the name and the number than a single blank, so the 4.0
    // is not read.
    QTest::newRow("ALTLinux too close") << u"Foo (ALTLinux 4.0)"_s << u"ALTLinux"_s << QString();
    QTest::newRow("iPhone") << u"Mozilla/5.0 (iPhone; CPU iPhone OS 16_6 like Mac OS X)"_s << u"iOS"_s << u"16.6"_s;
    // iPad texts say "CPU OS" without a device name before the number, and the third part, 1, is
    // dropped.
    QTest::newRow("iPad") << u"Mozilla/5.0 (iPad; CPU OS 12_4_1 like Mac OS X)"_s << u"iOS"_s << u"12.4"_s;
    QTest::newRow("iOS major") << u"Foo (iOS 9; x)"_s << u"iOS"_s << u"9.0"_s;
    // Neither system: iOS refuses the Intel Mac, macOS the iPhone.
    QTest::newRow("iOS never on Intel Mac") << u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7; iPhone)"_s << QString() << QString();
    // Letters stand directly before the year, and the version may have a point part or, as in the
    // next row, none.
    QTest::newRow("Mandriva") << u"Foo (Linux Mandriva mdv2009.1)"_s << u"Mandriva"_s << u"2009.1"_s;
    QTest::newRow("Mandriva mib") << u"Foo (Mandriva mib2010)"_s << u"Mandriva"_s << u"2010"_s;
    QTest::newRow("Mandriva without number") << u"Foo (Mandriva)"_s << u"Mandriva"_s << QString();
    QTest::newRow("Nintendo WiiU") << u"Mozilla/5.0 (Nintendo WiiU)"_s << u"Nintendo"_s << u"WiiU"_s;
    QTest::newRow("Nintendo 3DS") << u"Mozilla/5.0 (Nintendo 3DS; U)"_s << u"Nintendo"_s << u"3DS"_s;
    // The text never says Nintendo. The code word alone selects the system and fixes the model
    // name.
    QTest::newRow("Nitro") << u"Opera/9.50 (Nitro)"_s << u"Nintendo"_s << u"DS"_s;
    QTest::newRow("Warp") << u"Mozilla/5.0 (OS/2; Warp 4.5)"_s << u"OS/2"_s << u"4.5"_s;
    QTest::newRow("Warp major") << u"Mozilla/5.0 (OS/2; U; Warp 4; en-US)"_s << u"OS/2"_s << u"4.0"_s;
    QTest::newRow("OS/2 without number") << u"Mozilla/5.0 (OS/2)"_s << u"OS/2"_s << QString();
    QTest::newRow("PlayStation 4") << u"Mozilla/5.0 (PlayStation 4 5.55) AppleWebKit/601.2"_s << u"PlayStation"_s << u"4 v.5.55"_s;
    QTest::newRow("PLAYSTATION 3") << u"Mozilla/5.0 (PLAYSTATION 3 4.81)"_s << u"PlayStation"_s << u"3 v.4.81"_s;
    QTest::newRow("PlayStation Vita") << u"Mozilla/5.0 (PlayStation Vita 3.74)"_s << u"PlayStation"_s << u"Vita v.3.74"_s;
    // The bracket and semicolon between model and number are skipped, so the firmware version is
    // still found.
    QTest::newRow("PlayStation Portable") << u"Mozilla/4.0 (PlayStation Portable); 2.00)"_s << u"PlayStation"_s << u"Portable v.2.00"_s;
    QTest::newRow("Red Hat") << u"Mozilla/5.0 (X11; Red Hat/3.6.24-3.el6_1)"_s << u"Red Hat"_s << u"6_1"_s;
    QTest::newRow("Red Hat el5") << u"Foo (Red Hat el5)"_s << u"Red Hat"_s << u"5"_s;
    QTest::newRow("NT 3.51") << u"Mozilla/4.0 (Windows NT 3.51)"_s << u"Windows NT"_s << u"3.51"_s;
    QTest::newRow("NT 4.5") << u"Mozilla/4.0 (Windows NT 4.5)"_s << u"Windows NT"_s << u"4.5"_s;
    // The number is well-formed but outside the range that the matcher reports, so the system is
    // named without a version.
    QTest::newRow("NT 6.4") << u"Mozilla/4.0 (Windows NT 6.4)"_s << u"Windows NT"_s << QString();
    QTest::newRow("NT 12.0") << u"Mozilla/4.0 (Windows NT 12.0)"_s << u"Windows NT"_s << QString();
    // The text also contains "Windows NT 10.0". Xbox is asked before the Windows 10 row and
    // therefore wins.
    QTest::newRow("Xbox One") << u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; Xbox; Xbox One) AppleWebKit/537.36"_s << u"Xbox"_s << u"One"_s;
    QTest::newRow("Xbox Series X") << u"Mozilla/5.0 (Xbox Series X)"_s << u"Xbox"_s << u"Series X"_s;
    QTest::newRow("Xbox 360") << u"Mozilla/5.0 (Xbox)"_s << u"Xbox"_s << u"360"_s;
}

void tst_UserAgentHttpHeaderParser::ownVersionRules()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, version);
    QCOMPARE(osOf(userAgent), qMakePair(os, version));
}

void tst_UserAgentHttpHeaderParser::parse()
{
    UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(windowsChrome);
    QVERIFY(!header.isNull());
    QCOMPARE(header.osName(), u"Windows 10"_s);
    // Windows 10 has no version of its own, so the 64-bit mark stands alone, without a leading
    // blank.
    QCOMPARE(header.osVersion(), u"x64"_s);
    QCOMPARE(header.osDisplayName(), u"Windows 10 (x64)"_s);
    QCOMPARE(header.osIconPath(), u":/os-icons/windows-10.png"_s);
    QCOMPARE(header.browserName(), u"Chrome"_s);
    QCOMPARE(header.browserVersion(), u"120.0"_s);
    QCOMPARE(header.browserDisplayName(), u"Chrome (120.0)"_s);
    QCOMPARE(header.browserIconPath(), u":/browser-icons/chrome.png"_s);
    // Guards against both sides being filled with one picture, for instance the unknown icon.
    QVERIFY(header.browserIcon() != header.osIcon());

    UserAgentHttpHeader const empty = UserAgentHttpHeaderParser::parse(QString());
    // An empty text gives a null header: the icon paths are null as well, not the path of the
    // unknown icon. A header with one known side behaves differently, as the next test shows.
    QVERIFY(empty.isNull());
    QVERIFY(empty.browserDisplayName().isEmpty());
    QVERIFY(empty.osIconPath().isNull());
    QVERIFY(empty.browserIcon().isNull());
    QVERIFY(empty.osIcon().isNull());

    // A robot wins over every browser pattern, and keeps its own version.
    UserAgentHttpHeader const bot = UserAgentHttpHeaderParser::parse(windowsChrome + u" (compatible; Bingbot/2.0)"_s);
    QCOMPARE(bot.browserName(), u"Bingbot"_s);
    QCOMPARE(bot.browserDisplayName(), u"Bingbot (2.0)"_s);
    QCOMPARE(bot.browserIconPath(), u":/browser-icons/bot.png"_s);
    QVERIFY(!bot.browserIcon().isNull());
    // The robot replaces the browser side only; the system is still taken from the rest of the
    // text.
    QCOMPARE(bot.osDisplayName(), u"Windows 10 (x64)"_s);

    // A browser row with the pattern "mozilla" reads the number after the first mark.
    UserAgentHttpHeader const mozilla = UserAgentHttpHeaderParser::parse(u"Mozilla/5.0 (X11) Mozilla/3.01"_s);
    QCOMPARE(mozilla.browserDisplayName(), u"Mozilla (5.0)"_s);
}

void tst_UserAgentHttpHeaderParser::parseOneSideOnly()
{
    Resources const& resources = Resources::global();
    UserAgentHttpHeader const osOnly = UserAgentHttpHeaderParser::parse(u"Mozilla/5.0 (X11; Linux i686)"_s);
    QVERIFY(!osOnly.isNull());
    QCOMPARE(osOnly.osDisplayName(), u"Linux"_s);
    // The missing side has empty texts but a usable icon, so a caller can draw it without asking
    // whether the browser is known.
    QVERIFY(osOnly.browserName().isEmpty());
    QVERIFY(osOnly.browserDisplayName().isEmpty());
    QCOMPARE(osOnly.browserIconPath(), u":/unknown.png"_s);
    QVERIFY(!osOnly.browserIcon().isNull());
    QCOMPARE(osOnly.browserIcon(), resources.unknownIcon());

    // No system token is present, and Presto is no system either. The mirror case of the one
    // above.
    UserAgentHttpHeader const browserOnly = UserAgentHttpHeaderParser::parse(u"Opera/9.80 Presto/2.12.388"_s);
    QVERIFY(!browserOnly.isNull());
    QCOMPARE(browserOnly.browserDisplayName(), u"Opera (9.80)"_s);
    QVERIFY(browserOnly.osDisplayName().isEmpty());
    QCOMPARE(browserOnly.osIconPath(), u":/unknown.png"_s);
    QCOMPARE(browserOnly.osIcon(), resources.unknownIcon());
}

void tst_UserAgentHttpHeaderParser::arch64Detection_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("osDisplayName");
    QTest::addColumn<QString>("browserVersion");

    // The browser version is checked as well, because the mark must be added to the system's
    // version and not to the browser's.
    QTest::newRow("Win64") << u"Mozilla/5.0 (Windows NT 10.0; Win64) Firefox/121.0"_s << u"Windows 10 (x64)"_s << u"121.0"_s;
    QTest::newRow("WOW64") << u"Mozilla/5.0 (Windows NT 6.1; WOW64) Firefox/121.0"_s << u"Windows 7 (x64)"_s << u"121.0"_s;
    QTest::newRow("no mark") << u"Mozilla/5.0 (Windows NT 10.0) Firefox/121.0"_s << u"Windows 10"_s << u"121.0"_s;
    // The marks are compared with regard to case, so neither "wow64" nor "X64" counts.
    QTest::newRow("mark in another case") << u"Mozilla/5.0 (Windows NT 10.0; wow64; X64) Firefox/121.0"_s << u"Windows 10"_s << u"121.0"_s;
    // With a version present the mark follows it after a blank: 13.2 becomes "13.2 x64".
    QTest::newRow("after a version") << u"Mozilla/5.0 (X11; FreeBSD 13.2 amd64) Firefox/121.0"_s << u"FreeBSD (13.2 x64)"_s << u"121.0"_s;
}

void tst_UserAgentHttpHeaderParser::arch64Detection()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, osDisplayName);
    QFETCH(QString, browserVersion);
    UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(userAgent);
    QCOMPARE(header.osDisplayName(), osDisplayName);
    QCOMPARE(header.browserVersion(), browserVersion);
}

void tst_UserAgentHttpHeaderParser::overlongHeaderIsCut()
{
    QString const head = u"Mozilla/5.0 (Windows NT 10.0"_s;
    // Fills the text up to exactly 4096 characters, so that whatever is appended begins at the
    // first character that is cut off.
    QString const padding(UserAgentHttpHeaderParserImpl::maxUserAgentLength - head.size(), u' ');
    // The 64-bit mark stands just past the limit and is not seen.
    UserAgentHttpHeader const cut = UserAgentHttpHeaderParser::parse(head + padding + u"; Win64)"_s);
    QCOMPARE(cut.osDisplayName(), u"Windows 10"_s);
    // "; Win64)" has 8 characters. With 8 blanks fewer the mark ends exactly at the limit and is
    // seen, which tests the boundary from the inside.
    UserAgentHttpHeader const inside = UserAgentHttpHeaderParser::parse(head + padding.chopped(8) + u"; Win64)"_s);
    QCOMPARE(inside.osDisplayName(), u"Windows 10 (x64)"_s);
    // A pair that the limit would cut in two is left out whole: half of it would be
    // broken UTF-16, on which no rule's expression matches.
    QString const chrome = u"Mozilla/5.0 (Windows NT 10.0) Chrome/120.0.0.0 Safari/537.36"_s;
    // One character short of the limit: the first half of the pair appended below would be
    // character 4096 and the second half would fall outside.
    QString const pairAtLimit = chrome + QString(UserAgentHttpHeaderParserImpl::maxUserAgentLength - chrome.size() - 1, u' ');
    UserAgentHttpHeader const pairCut = UserAgentHttpHeaderParser::parse(pairAtLimit + u"\U0001F600 x"_s);
    QCOMPARE(pairCut.browserDisplayName(), u"Chrome (120.0)"_s);
    QCOMPARE(pairCut.osDisplayName(), u"Windows 10"_s);

    // A megabyte of text costs no more than its first 4096 characters.
    QElapsedTimer timer;
    timer.start();
    // 1 << 20 is 1,048,576 characters. They match no rule, so each list is searched to its end,
    // the most expensive case.
    UserAgentHttpHeader const huge = UserAgentHttpHeaderParser::parse(QString(1 << 20, u'a'));
    QVERIFY(huge.isNull());
    // The limit of two seconds is generous, so that a slow machine passes while a scan of the
    // whole megabyte would be likely to show.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void tst_UserAgentHttpHeaderParser::icons()
{
    // A failed check inside the lambda returns from the lambda alone. The loops below go on, so
    // one run reports each matcher with a bad icon.
    auto check = [](Matcher const* matcher) {
        QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->iconPath()));
        QVERIFY2(QFile::exists(matcher->iconPath()), qPrintable(matcher->iconPath()));
        // Cuts off ".png" and adds the suffix of the double-size picture: "chrome.png" becomes
        // "chrome-@2x.png". A new icon needs both files, with 16 and 32 pixels a side.
        QString const variant = matcher->iconPath().chopped(4) + u"-@2x.png"_s;
        QVERIFY2(QFile::exists(variant), qPrintable(variant));
        QCOMPARE(QImage(matcher->iconPath()).size(), QSize(16, 16));
        QCOMPARE(QImage(variant).size(), QSize(32, 32));
    };
    for (BrowserMatcher const* matcher : parser().browserMatchers().matchers())
        check(matcher);
    for (OsMatcher const* matcher : parser().osMatchers().matchers())
        check(matcher);
    for (BotMatcher const* matcher : parser().botMatchers().matchers())
        check(matcher);
    QVERIFY(!Resources::global().unknownIcon().isNull());
    QCOMPARE(Resources::global().unknownIconPath(), u":/unknown.png"_s);
    QCOMPARE(parser().browserMatchers().findByName(u"Amazon Silk"_s)->iconPath(), u":/browser-icons/amazon-silk.png"_s);
}

void tst_UserAgentHttpHeaderParser::parallelParsesAgree()
{
    QStringList const samples = {
        windowsChrome,
        u"Mozilla/5.0 (Linux; Android 9; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36"_s,
        u"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1"_s,
        u"Mozilla/5.0 (Linux; Android 13; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/120.0.6099.43 Mobile Safari/537.36 Instagram 312.0"_s,
        u"Mozilla/5.0 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)"_s,
        u"Mozilla/5.0 (X11; Linux armv7l) Chrome/88.0.4324.152 Safari/537.36 CrKey/1.56.500000"_s,
        u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15"_s,
    };
    // The expected texts come from one thread before the others start. The test therefore checks
    // that threads agree with each other, not that the results are right.
    QStringList expected;
    for (QString const& sample : samples) {
        UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(sample);
        expected.append(header.browserDisplayName() + u'|' + header.osDisplayName());
    }
    // The tables are read-only once built: any number of threads may read them.
    QList<QStringList> results(8);
    std::vector<std::thread> threads;
    // Each thread writes to its own list element, so no lock is needed. The list must not be
    // resized while the threads run, because they hold references to its elements.
    for (QStringList& result : results) {
        threads.emplace_back([&samples, &result] {
            // Recent results are kept per thread, so each new thread analyses the samples itself
            // in the first round and is answered from its own store in the later ones.
            for (int repeat = 0; repeat < 20; ++repeat) {
                // Drops the round before, so the comparison at the end sees the last round, with
                // as many entries as there are samples.
                result.clear();
                for (QString const& sample : samples) {
                    UserAgentHttpHeader const header = UserAgentHttpHeaderParser::parse(sample);
                    result.append(header.browserDisplayName() + u'|' + header.osDisplayName());
                }
            }
        });
    }
    // The results may be read only after the threads have ended, and a std::thread that is still
    // joinable when destroyed would end the program.
    for (std::thread& thread : threads)
        thread.join();
    for (QStringList const& result : results)
        QCOMPARE(result, expected);
}

void tst_UserAgentHttpHeaderParser::corpusGivesTheRecordedResults()
{
    // Real headers with what the analysis gave for them when they were recorded:
    // a faster lookup must choose the same rules and read the same versions.
    // The second pass gets its answers from the results kept per thread, which fill up
    // and start afresh several times over the corpus.
    QFile file(u":/tst_user_agent_http_header_parser/user_agents.tsv"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> const lines = file.readAll().split('\n');
    // More than twice the capacity of the per-thread store, so that it has to be emptied at least
    // once on the way.
    QVERIFY(lines.size() > 2 * UserAgentHttpHeaderParserImpl::recentCapacity);
    int rows = 0;
    QStringList differences;
    for (QByteArray const& line : lines + lines) {
        // Skips comment rows and the empty piece that a final line break leaves behind.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList const columns = QString::fromUtf8(line).split(u'\t');
        // Column 1 is the header and columns 2 to 5 are browser name, browser version, system name
        // and system version. Column 0 is not compared.
        QCOMPARE(columns.size(), 6);
        ++rows;
        QString const& header = columns.at(1);
        UserAgentHttpHeader const result = UserAgentHttpHeaderParser::parse(header);
        QStringList const actual = { result.browserName(), result.browserVersion(), result.osName(), result.osVersion() };
        // Differences are collected instead of failing at once, so that a changed rule shows its
        // effect on several headers in one run.
        if (actual != columns.mid(2))
            differences.append(header + u"\n    recorded: "_s + columns.mid(2).join(u" | ") + u"\n    now:      "_s + actual.join(u" | "));
        // A header is null exactly when both names are empty, which ties isNull to the visible
        // fields for each row.
        QCOMPARE(result.isNull(), result.browserName().isEmpty() && result.osName().isEmpty());
    }
    // Each row is counted in both passes, 4812 in total. A truncated corpus fails here instead of
    // passing with fewer rows, and adding rows means changing this number.
    QCOMPARE(rows, 2 * 2406);
    QVERIFY2(differences.isEmpty(), qPrintable(QString::number(differences.size()) + u" differ:\n"_s + differences.mid(0, 10).join(u'\n')));
}

void tst_UserAgentHttpHeaderParser::sharedExpressionAgreesWithItsExpression_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("text");
    // Inside a parse, texts without surrogates skip the engine's UTF-16 check.
    QTest::addColumn<bool>("withinParse");

    int const caseless = QRegularExpression::CaseInsensitiveOption;
    int const lazyCaseless = caseless | QRegularExpression::InvertedGreedinessOption;
    // These rows probe a shortcut that looks for a fixed piece of the pattern, here "chrome",
    // before the expression runs. It may save work but must never change the answer.
    QTest::newRow("fixed text present") << u"chrome[^\\d]{0,4}\\d"_s << caseless << u"Chrome/120"_s << false;
    QTest::newRow("fixed text absent") << u"chrome[^\\d]{0,4}\\d"_s << caseless << u"Firefox/120"_s << false;
    QTest::newRow("other case") << u"iPhone|iPad"_s << lazyCaseless << u"IPHONE"_s << true;
    QTest::newRow("case counts") << u"x64|WOW64"_s << 0 << u"wow64"_s << true;
    // U+212A, the Kelvin sign, equals k when case is ignored, although it is not an ASCII letter.
    // A quick search that folds ASCII only would miss this match.
    QTest::newRow("kelvin sign is a k without regard to case") << u"applewebkit"_s << caseless << u"AppleWeb\u212Ait"_s << true;
    QTest::newRow("long s is an s without regard to case") << u"safari"_s << caseless << u"\u017Fafari"_s << true;
    // With regard to case the same sign is a different character, so here no match is the right
    // answer.
    QTest::newRow("kelvin sign with regard to case") << u"webkit"_s << 0 << u"web\u212Ait"_s << false;
    // Under this option blanks in the pattern mean nothing. Searching the text for "fire fox" as a
    // fixed piece would wrongly reject "firefox".
    QTest::newRow("blanks ignored by the pattern syntax")
        << u"fire fox"_s << int(caseless | QRegularExpression::ExtendedPatternSyntaxOption) << u"firefox"_s << true;
    QTest::newRow("pattern without fixed text") << uR"(\d+\.\d+)"_s << caseless << u"v1.2"_s << true;
    // The point takes the pair as one character. If its two halves were counted separately, "a.b"
    // would not match.
    QTest::newRow("surrogate pair") << u"a.b"_s << caseless << u"a\U0001F600b"_s << true;
    // The word is present, but the lone surrogate makes the text invalid, and the expression
    // matches nothing in it. A shortcut that finds the word must not answer yes.
    QTest::newRow("broken UTF-16 never matches") << u"safari"_s << caseless << u"Safari \xD800"_s << true;
}

void tst_UserAgentHttpHeaderParser::sharedExpressionAgreesWithItsExpression()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(QString, text);
    QFETCH(bool, withinParse);

    auto const patternOptions = QRegularExpression::PatternOptions(options);
    // The plain expression is the reference, so the rows need no column for the expected answer.
    bool const expected = QRegularExpression(pattern, patternOptions).match(text).hasMatch();
    SharedExpression const shared(pattern, patternOptions);
    // Optional, so that the object exists for the rows inside a parse only, and then lives to the
    // end of the function, across the comparisons below.
    std::optional<SharedExpression::CheckedText> checked;
    if (withinParse)
        checked.emplace(text);
    QCOMPARE(shared.occursIn(text), expected);
    // Equal answers could still come from different places in the text, so the matched piece is
    // compared as well.
    QCOMPARE(shared.match(text).captured(0), QRegularExpression(pattern, patternOptions).match(text).captured(0));
    // Starts with the opposite of the expected answer, so the test fails if the thread does not
    // set it.
    bool onOtherThread = !expected;
    // A fresh thread has no compiled copy of the expression yet and has to make its own. Joining
    // at once keeps the captured locals alive for as long as they are used.
    std::thread([&] { onOtherThread = shared.occursIn(text); }).join();
    QCOMPARE(onOtherThread, expected);
}

void tst_UserAgentHttpHeaderParser::sharedExpressionSlotsAreReused()
{
    // A thread keeps a copy per expression; an expression made after another
    // went away must not match with the copy of the one before.
    std::optional<SharedExpression> first(std::in_place, u"first"_s);
    // Using the expression makes this thread keep a copy of it. Without this match the later lines
    // would have no stale copy to stumble over.
    QVERIFY(first->occursIn(u"the first text"_s));
    first.reset();
    SharedExpression const second(u"second"_s);
    // The text is the one that the first expression accepts, so a leftover copy would answer yes
    // here.
    QVERIFY(!second.occursIn(u"the first text"_s));
    QVERIFY(second.occursIn(u"the second text"_s));
    // A copy must keep the pattern and also the default of ignoring case, which the capital in the
    // last text checks.
    SharedExpression const copy(second);
    QCOMPARE(copy.pattern(), u"second"_s);
    QVERIFY(copy.occursIn(u"a Second text"_s));
}

void tst_UserAgentHttpHeaderParser::mozillaMarksRemovedAsTheExpressionDoes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one mark") << u"Mozilla/5.0 (X11) Gecko"_s;
    QTest::newRow("two marks, both versions") << u"Mozilla/4.0 (compatible) Mozilla/5.0"_s;
    QTest::newRow("any case") << u"mOZILLA/5.0 MOZILLA/4.0"_s;
    // The point in the removed pattern is not escaped and stands for any character, so "5x0" goes
    // as well.
    QTest::newRow("any character for the point") << u"Mozilla/5x0 Mozilla/4\u00e90"_s;
    QTest::newRow("other versions stay") << u"Mozilla/3.0 Mozilla/5.1 Mozilla/6.0"_s;
    // The text ends inside a possible mark. A hand-written comparison must not read past the end,
    // and nothing is removed.
    QTest::newRow("cut short at the end") << u"Gecko Mozilla/5."_s;
    QTest::newRow("mark at the very end") << u"Gecko Mozilla/5.0"_s;
    // Removing the inner mark joins "Moz" and "illa/5.0" into a new one. It has to stay, because
    // removal goes over the text once.
    QTest::newRow("overlapping start") << u"MozMozilla/5.0illa/5.0"_s;
    // Whether the point takes a given line break is the expression's decision. The reference value
    // is computed with it, so the row fixes no answer of its own.
    QTest::newRow("line break for the point") << u"Mozilla/5\n0 Mozilla/5\r0 Mozilla/4\u20280"_s;
    QTest::newRow("surrogate pair for the point") << u"Mozilla/5\U0001F6000 (X11)"_s;
    // An expression finds nothing in broken UTF-16, so the mark stays although it is plainly
    // there.
    QTest::newRow("broken UTF-16") << u"Mozilla/5.0 \xDC00"_s;
    QTest::newRow("no mark") << u"Opera/9.80"_s;
    QTest::newRow("empty") << QString();
}

void tst_UserAgentHttpHeaderParser::mozillaMarksRemovedAsTheExpressionDoes()
{
    QFETCH(QString, text);

    QString expected = text;
    // The reference is computed here with the expression itself, so a row consists of nothing but
    // the text.
    expected.remove(QRegularExpression(u"Mozilla/5.0|Mozilla/4.0"_s, QRegularExpression::CaseInsensitiveOption));
    QCOMPARE(BrowserMatcherList::withoutMozillaMarks(text), expected);
}

void tst_UserAgentHttpHeaderParser::devicePiecesCutAsTheExpressionDoes_data()
{
    QTest::addColumn<QString>("text");

    // Cut at the hyphen into "SCH" and "I500". "SCH" is in neither table, and the search goes on
    // to "I500" with 2.2.
    QTest::newRow("device after others") << u"Mozilla/5.0 (Linux; U; SCH-I500 Build/FROYO)"_s;
    QTest::newRow("underscore and hyphen cut") << u"x_SGH-T959_y"_s;
    // Without Unicode properties a word character is an ASCII one, so the accented letters
    // separate: the pieces are "caf", "SCH" and "I500".
    QTest::newRow("letters beyond ASCII cut") << u"caf\u00e9SCH\u00e9I500"_s;
    // Separators in a row produce empty pieces. In the second table, which has an empty key, the
    // first of them already gives the answer.
    QTest::newRow("leading and doubled separators") << u"  ;;MB300"_s;
    QTest::newRow("no device") << u"Mozilla/5.0 (X11)"_s;
    QTest::newRow("surrogate pair") << u"\U0001F600SCH I500"_s;
    // The separator expression matches nothing in broken text, so the whole text stays one piece
    // and no device is found.
    QTest::newRow("broken UTF-16") << u"\xD800 SCH I500"_s;
    QTest::newRow("empty") << QString();
}

void tst_UserAgentHttpHeaderParser::devicePiecesCutAsTheExpressionDoes()
{
    QFETCH(QString, text);

    // An empty key shows where empty pieces are looked up.
    for (QHash<QString, QString> const& devices :
        { QHash<QString, QString> { { u"SGH"_s, u"1.0"_s }, { u"I500"_s, u"2.2"_s }, { u"MB300"_s, u"1.5"_s } },
            QHash<QString, QString> { { QString(), u"empty"_s }, { u"I500"_s, u"2.2"_s } } }) {
        // Overwritten for each piece. A piece that is not in the table gives an empty string, so
        // after a search without a hit the expected version is empty.
        QString expected;
        for (QString const& piece : text.split(QRegularExpression(uR"([\s\W_/()])"_s, QRegularExpression::CaseInsensitiveOption))) {
            expected = devices.value(piece);
            // Goes on past empty values, which covers both unknown pieces and known devices
            // without a version.
            if (!expected.isEmpty())
                break;
        }
        QCOMPARE(helpers::firstDeviceVersion(text, devices), expected);
    }
}

// Creates the application object that screens and the event loop need, then runs the slots. The
// include below it is required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(tst_UserAgentHttpHeaderParser)
#include "tst_useragenthttpheaderparser.moc"
