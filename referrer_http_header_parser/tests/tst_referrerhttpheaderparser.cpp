/*
 * Tests the referrer analysis from three sides: the contents of the rule table, hand-written
 * referrers with their expected results, and a slow second reading of the same rules that the fast
 * lookup has to agree with. A sample file gives a referrer for each rule, and several tests walk
 * it to reach the whole table. Rows are counted from 1 throughout, and 0 stands for no rule. The
 * table is one shared instance, so whatever a test triggers first, such as building it, is already
 * done for the tests after it. The last pair of slots measures CPU time on very long referrers.
 */
#include "referrer_http_header_parser/bench/referrerbenchcorpus.h"
#include "referrer_http_header_parser/impl/referrerhttpheaderparserimpl.h"
#include "referrer_http_header_parser/impl/referrerlist.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "test_support/cputime.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

using referrer_http_header_parser_impl::ReferrerHttpHeaderParserImpl;
using referrer_http_header_parser_impl::ReferrerInfo;
using referrer_http_header_parser_impl::ReferrerList;

// The enum is a column type in parse_data, and QTest accepts only column types known to the
// metatype system.
Q_DECLARE_METATYPE(ReferrerHttpHeader::ReferrerType)

namespace {

// Ends with a slash, so a file name can be appended directly; a rule without a name then gives a
// path that ends in "/.png".
const QString SearchIcons = QStringLiteral(":/referrer_http_header_parser/search-engine-icons/");

// Row number (1-based) and referrer, one per rule of the table.
QList<std::pair<int, QString>> loadSamples()
{
    QList<std::pair<int, QString>> samples;
    QFile file(QStringLiteral(":/tst_referrer_http_header_parser/referrer_samples.tsv"));
    // A file that cannot be opened gives an empty list, not an error. The tests that compare a
    // count with 480 are what turns this into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splitting leaves an empty piece after the last newline, so blank lines have to be passed
        // over along with the "#" comment lines.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        // A line with any other number of columns is dropped without a message and shows up only
        // as a count below 480.
        if (columns.size() == 2)
            samples.append({ columns[0].toInt(), QString::fromUtf8(columns[1]) });
    }
    return samples;
}

// Turns a rule pointer back into its row by its distance from the start of the list, so the first
// element gives 0 + 1 = 1. The subtraction has a meaning only for a pointer into the shared list's
// own array; the address of a copied rule would give nonsense.
int rowOf(const ReferrerInfo* rule)
{
    if (rule == nullptr)
        return 0;
    return int(rule - ReferrerList::instance().referrerInfoList().constData()) + 1;
}

// The rules read plainly, without any of the lookup's shortcuts: the exclude
// patterns compiled for each key, then every rule's pattern in table order.
// Answers the 1-based row, 0 for none.
int plainFirstRow(const QString& key)
{
    const ReferrerList& list = ReferrerList::instance();
    for (const QString& pattern : list.excludeList()) {
        // An exclude pattern counts in two ways: as plain text anywhere in the key, whatever its
        // case, or as a case-sensitive regular expression whose first match starts at position 0.
        // An expression that matches only further along does not exclude the key. One hit ends the
        // search, so exclusion beats every rule.
        if (key.contains(pattern, Qt::CaseInsensitive) || QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp).indexIn(key) == 0)
            return 0;
    }
    for (int row = 1; row <= list.referrerInfoList().size(); ++row) {
        // Works on a local object because indexIn stores its match state in the expression it is
        // called on, and the table is shared.
        QRegExp regExp = list.referrerInfoList().at(row - 1).domainRegExp();
        // The pattern may match anywhere in the key, and the lowest row wins. The order of the
        // table is therefore part of its meaning: a Google ad click goes to row 2 although the
        // later Google search rows could take the same host.
        if (regExp.indexIn(key) != -1)
            return row;
    }
    return 0;
}

// Flattens a header into six strings, so two results can be compared with one operator, printed in
// a message or fed to the digest. The icon image itself is left out and only its path counts. Null
// and empty strings compare as equal here. Changing the fields or their order changes the recorded
// digest.
QStringList fieldsOf(const ReferrerHttpHeader& header)
{
    return { QString::number(header.type()), header.host(), header.displayName(), header.iconPath(), header.searchPhrase(),
        header.isSecure() ? QStringLiteral("secure") : QString() };
}

// The whole analysis read plainly: the host as QUrl gives it, the key cut from
// the lower-cased text, the rule by plainFirstRow (remembered per key, as the
// keys repeat) and the phrase from the query split at every "&".
QStringList plainReading(const QString& referrer, QHash<QString, int>& rowByKey)
{
    // Taken from the whole referrer and not from the key, so user info and port are gone; text
    // that QUrl finds no host in, such as "not a url", gives an empty one.
    const QString host = QUrl(referrer, QUrl::TolerantMode).host(QUrl::FullyDecoded);
    QString key = referrer.toLower();
    if (key.startsWith(QLatin1String("http://")))
        key.remove(0, 7);
    else if (key.startsWith(QLatin1String("https://")))
        key.remove(0, 8);
    else
        key.clear();
    // The "?" is looked for first and "#" only when there is none, so "example.com/a#b?c" is cut
    // to "example.com/a#b" and not to "example.com/a".
    qsizetype end = key.indexOf(QLatin1Char('?'));
    if (end < 0)
        end = key.indexOf(QLatin1Char('#'));
    key = end < 0 ? QString() : key.left(end);
    if (key.isEmpty())
        key = host;
    // The row depends on the key alone, so it can be remembered across referrers; 0 is remembered
    // as well, which spares a full walk over the table for keys that fit no rule.
    auto cached = rowByKey.constFind(key);
    if (cached == rowByKey.constEnd())
        cached = rowByKey.insert(key, plainFirstRow(key));
    const int row = cached.value();

    const bool https = referrer.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // Without a rule the host and the secure flag are still filled in, but the name, icon and
    // phrase stay empty. Only a referrer with no text at all is of type Empty; unreadable text is
    // an unknown site.
    if (row == 0) {
        return fieldsOf(ReferrerHttpHeader(referrer.isEmpty() ? ReferrerHttpHeader::Empty : ReferrerHttpHeader::UnknownSite, host,
            QString(), QImage(), QString(), QString(), https));
    }
    const ReferrerInfo& rule = ReferrerList::instance().referrerInfoList().at(row - 1);
    const bool secure = https || rule.name() == QLatin1String("google_secure");

    QString phrase;
    // Searches the original text and not the lower-cased key, which no longer has the query. The
    // order of "?" before "#" is the same as for the key, so "page#frag?q=word" yields the part
    // "q=word", and in "?q=word#top" the fragment stays in the value.
    qsizetype start = referrer.indexOf(QLatin1Char('?'));
    if (start < 0)
        start = referrer.indexOf(QLatin1Char('#'));
    const QStringList parts = start < 0 ? QStringList() : referrer.mid(start + 1).split(QLatin1Char('&'));
    // The rule's names form the outer loop, so their order outranks the order in the referrer:
    // with q before as_q, "as_q=first&q=second" gives "second".
    for (const QString& name : rule.params()) {
        for (const QString& part : parts) {
            // The part has to be longer than the name and "=" together, which passes over empty
            // values: in "q=&q=later" the first part has 2 characters, not more than 1 + 1, so
            // "later" is taken. The null check keeps the first hit while the loops run on.
            if (phrase.isNull() && part.size() > name.size() + 1 && part.startsWith(name + QLatin1Char('='), Qt::CaseInsensitive))
                phrase = ReferrerHttpHeaderParserImpl::decodeQueryValue(QStringView(part).sliced(name.size() + 1)).toLower();
        }
    }
    // The google rule names google.png as its own icon, and over https the secure variant replaces
    // it. The google_secure rule needs no such exchange, as its own path already names that file.
    const QString iconPath
        = secure && rule.name() == QLatin1String("google") ? SearchIcons + QStringLiteral("google_secure.png") : rule.iconPath();
    return fieldsOf(ReferrerHttpHeader(rule.type(), host, iconPath, QImage(), rule.displayName(), phrase, secure));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once for each
// row of that table.
class tst_ReferrerHttpHeaderParser : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, so the threads race the preload task for the first build.
    void concurrentParsingDuringPreload();
    void tableShape();
    void rows_data();
    void rows();
    void eachSampleHitsItsOwnRow_data();
    void eachSampleHitsItsOwnRow();
    void parse_data();
    void parse();
    void searchPhrase_data();
    void searchPhrase();
    void domainKey_data();
    void domainKey();
    void skippingByRequiredTextKeepsTheFirstMatch();
    void parseAgreesWithAPlainReading();
    void benchCorpusGivesTheRecordedResults();
    void hostileReferrerWithinAFrame_data();
    void hostileReferrerWithinAFrame();
};

// Starts the preload and at once sets eight threads to parse all samples, so that some may ask for
// the table while it is still being built. A thread that saw a half-built table would find a wrong
// size, type or name.
void tst_ReferrerHttpHeaderParser::concurrentParsingDuringPreload()
{
    // Loaded before the preload starts, so that reading the file does not give the build a head
    // start over the threads.
    const QList<std::pair<int, QString>> samples = loadSamples();
    QCOMPARE(samples.size(), 480);
    ReferrerHttpHeaderParser::startPreloading();
    // The threads count failures instead of using QCOMPARE, which on failure only returns from the
    // function it stands in, here the lambda, and would leave the test itself running.
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Both captures are references to locals of this function, so each thread has to be joined
        // before the function returns.
        threads.emplace_back([&samples, &wrong] {
            const ReferrerList& list = ReferrerList::instance();
            if (list.referrerInfoList().size() != 480)
                ++wrong;
            for (const auto& [row, referrer] : samples) {
                const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
                const ReferrerInfo& rule = list.referrerInfoList().at(row - 1);
                if (header.type() != rule.type() || header.displayName() != rule.displayName())
                    ++wrong;
            }
        });
    }
    // std::thread, whose join the race checker understands.
    for (std::thread& thread : threads)
        thread.join();
    // Read only after the joins, when every thread has added its failures.
    QCOMPARE(wrong.load(), 0);
}

// Guards the table against slips in editing. The counts are exact, so adding, removing or renaming
// a rule on purpose means adjusting them here, and a shifted row also moves the block limits and
// the row numbers in rows_data and the sample file.
void tst_ReferrerHttpHeaderParser::tableShape()
{
    const QList<ReferrerInfo>& list = ReferrerList::instance().referrerInfoList();
    QCOMPARE(list.size(), 480);

    // The blocks follow each other without a gap: 3 + 7 + 201 + 167 + 102 = 480. Since the first
    // matching row wins, their order is also a ranking: advertisements come before webmail, then
    // search engines, social networks and top sites.
    const struct
    {
        int first, last;
        ReferrerHttpHeader::ReferrerType type;
    } blocks[] = { { 1, 3, ReferrerHttpHeader::Advertisement }, { 4, 10, ReferrerHttpHeader::MailService },
        { 11, 211, ReferrerHttpHeader::SearchEngine }, { 212, 378, ReferrerHttpHeader::SocialNetwork },
        { 379, 480, ReferrerHttpHeader::TopSite } };
    for (const auto& block : blocks) {
        for (int row = block.first; row <= block.last; ++row)
            QVERIFY2(list.at(row - 1).type() == block.type, qPrintable(QString::number(row)));
    }

    int unnamed = 0, withoutParams = 0;
    QSet<QString> names, namesWithKind;
    for (const ReferrerInfo& rule : list) {
        QVERIFY(!rule.displayName().isEmpty());
        QVERIFY(rule.domainRegExp().isValid());
        // A rule without parameters holds a list with one empty string, not an empty list, which
        // is what splitting an empty text gives.
        if (rule.params() == QList<QString> { QString() })
            ++withoutParams;
        const QString folder = ReferrerInfo::iconFolder(rule.type());
        // Holds for rules without a name as well; their path is the folder followed by ".png", and
        // the branch below expects no image for it.
        QCOMPARE(rule.iconPath(), folder + rule.name() + QStringLiteral(".png"));
        if (rule.name().isEmpty()) {
            ++unnamed;
            QVERIFY(rule.icon().isNull());
        } else {
            QVERIFY2(!rule.icon().isNull(), qPrintable(rule.iconPath()));
            names.insert(rule.name());
            // A name may occur in several types, each with its own icon folder: "mailru" is a
            // webmail, a search engine and a top site. Adding the type keeps those apart, which is
            // why this set has 397 entries against 389 plain names.
            namesWithKind.insert(rule.name() + QLatin1Char('/') + QString::number(rule.type()));
        }
    }
    // 45 of the 480 rules have no name, so 435 named rules share the 389 names.
    QCOMPARE(unnamed, 45);
    QCOMPARE(withoutParams, 274);
    QCOMPARE(names.size(), 389);
    QCOMPARE(namesWithKind.size(), 397);
    // A Google referrer over https shows this icon in place of the one its rule names, so both
    // sizes are also loaded by their path.
    QVERIFY(!QImage(SearchIcons + QStringLiteral("google_secure.png")).isNull());
    QVERIFY(!QImage(SearchIcons + QStringLiteral("google_secure-@2x.png")).isNull());
}

// Picks rows with text that is easily damaged when the table is edited: ampersands, exclamation
// marks, a missing name, or a name that differs from the displayed one.
void tst_ReferrerHttpHeaderParser::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    // Parameter names joined by "|" in the order of the table. The order is compared too, as an
    // earlier name beats a later one when the phrase is looked up.
    QTest::addColumn<QString>("params");

    QTest::newRow("ad click") << 2 << "google_ads"
                              << "Google Ads"
                              << "q|utm_term|pkw|_bk|as_q";
    QTest::newRow("webmail") << 10 << "mailru"
                             << "Mail.ru"
                             << "";
    QTest::newRow("secure search") << 11 << "google_secure"
                                   << "Google"
                                   << "q|as_q|imgurl";
    QTest::newRow("name capitalised") << 12 << "google"
                                      << "Google"
                                      << "q|as_q|imgurl";
    QTest::newRow("exclamation mark") << 14 << "yahoo"
                                      << "Yahoo!"
                                      << "p";
    QTest::newRow("ampersand") << 71 << "att"
                               << "AT&T"
                               << "q|string";
    QTest::newRow("ampersand in words") << 118 << "search.pch.com"
                                        << "PCH Search & Win"
                                        << "q";
    QTest::newRow("two exclamation marks") << 189 << "metaeureka"
                                           << "meta EUREKA!!"
                                           << "q";
    QTest::newRow("no name, no params") << 192 << ""
                                        << "Super Info"
                                        << "";
    QTest::newRow("social with params") << 212 << "facebook"
                                        << "Facebook"
                                        << "u";
    QTest::newRow("same as name") << 253 << "geni"
                                  << "geni"
                                  << "";
    QTest::newRow("icon name differs") << 263 << "orkgoodreadsut"
                                       << "goodreads"
                                       << "";
    QTest::newRow("blog") << 356 << "blogyahoo"
                          << "Yahoo! Blog"
                          << "";
    QTest::newRow("exclamation inside") << 371 << "privet"
                                        << "privet!ru"
                                        << "";
    // The blank at the end of the displayed name belongs to the table's text, and the comparison
    // is exact, so trimming it on either side makes this row fail.
    QTest::newRow("trailing blank") << 430 << "reddit"
                                    << "Reddit "
                                    << "";
    QTest::newRow("last row") << 480 << "reference"
                              << "Reference.com"
                              << "";
}

void tst_ReferrerHttpHeaderParser::rows()
{
    QFETCH(int, row);
    QFETCH(QString, params);

    const ReferrerInfo& rule = ReferrerList::instance().referrerInfoList().at(row - 1);
    QTEST(rule.name(), "name");
    QTEST(rule.displayName(), "displayName");
    // Splitting an empty text gives a list with one empty string, which matches the way the table
    // holds a rule without parameters.
    QCOMPARE(rule.params(), params.split(QLatin1Char('|')));
}

void tst_ReferrerHttpHeaderParser::eachSampleHitsItsOwnRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("referrer");

    const QList<std::pair<int, QString>> samples = loadSamples();
    QSet<int> rows;
    for (const auto& [row, referrer] : samples) {
        rows.insert(row);
        // The referrer goes in as an argument and not as part of the format, so percent signs in
        // it are not taken for placeholders. The row number in front helps to find the rule that
        // failed.
        QTest::addRow("%d %s", row, qPrintable(referrer)) << row << referrer;
    }
    // 480 different row numbers, together with the 480 samples counted in the first test, mean
    // that no row has two samples and none is left out.
    QCOMPARE(rows.size(), 480);
}

// Looks the rule up directly first and then goes through the public parse. An earlier rule that
// grows too broad shows here, as it takes the samples of the rows below it.
void tst_ReferrerHttpHeaderParser::eachSampleHitsItsOwnRow()
{
    QFETCH(int, row);
    QFETCH(QString, referrer);

    const QString key = ReferrerHttpHeaderParserImpl::referrerKey(referrer);
    // The header does not tell which row it came from, and rows can look alike: 11 and 12 are both
    // search engines shown as "Google". Only the row number tells them apart.
    QCOMPARE(rowOf(ReferrerList::instance().findByDomain(key)), row);

    const ReferrerInfo& rule = ReferrerList::instance().referrerInfoList().at(row - 1);
    const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
    QCOMPARE(header.type(), rule.type());
    QCOMPARE(header.displayName(), rule.displayName());
}

void tst_ReferrerHttpHeaderParser::parse_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<ReferrerHttpHeader::ReferrerType>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<QString>("searchPhrase");
    QTest::addColumn<bool>("isSecure");

    const QString google = SearchIcons + QStringLiteral("google.png");
    const QString googleSecure = SearchIcons + QStringLiteral("google_secure.png");

    QTest::newRow("empty") << "" << ReferrerHttpHeader::Empty << ""
                           << ""
                           << ""
                           << "" << false;
    QTest::newRow("not a url") << "not a url" << ReferrerHttpHeader::UnknownSite << ""
                               << ""
                               << ""
                               << "" << false;
    // A site without a rule keeps its host and secure flag, but its q= is not read, as no rule
    // names the parameter.
    QTest::newRow("unknown site") << "https://shop.example.org/cart?q=shoes" << ReferrerHttpHeader::UnknownSite << "shop.example.org"
                                  << ""
                                  << ""
                                  << "" << true;
    QTest::newRow("google over https") << "https://www.google.com/search?q=Word" << ReferrerHttpHeader::SearchEngine << "www.google.com"
                                       << "Google" << googleSecure << "word" << true;
    QTest::newRow("google over http") << "http://www.google.com/search?q=word" << ReferrerHttpHeader::SearchEngine << "www.google.com"
                                      << "Google" << google << "word" << false;
    QTest::newRow("scheme in capitals") << "HTTPS://WWW.GOOGLE.DE/search?q=word" << ReferrerHttpHeader::SearchEngine << "www.google.de"
                                        << "Google" << googleSecure << "word" << true;
    QTest::newRow("images over https") << "https://images.google.fr/imgres?imgurl=pic" << ReferrerHttpHeader::SearchEngine
                                       << "images.google.fr"
                                       << "Google" << googleSecure << "pic" << true;
    // Secure in spite of the plain scheme, because this host falls to the google_secure rule.
    QTest::newRow("encrypted search over http")
        << "http://encrypted.google.com/search?q=word" << ReferrerHttpHeader::SearchEngine << "encrypted.google.com"
        << "Google" << googleSecure << "word" << true;
    // The exclude patterns are tried before any rule, so a sign-in page on a known host is an
    // unknown site, and its q= gives no phrase.
    QTest::newRow("sign-in page excluded") << "https://www.google.com/ServiceLogin?continue=x&q=word" << ReferrerHttpHeader::UnknownSite
                                           << "www.google.com"
                                           << ""
                                           << ""
                                           << "" << true;
    QTest::newRow("history page excluded") << "http://google.co.uk/history/find/?q=word" << ReferrerHttpHeader::UnknownSite
                                           << "google.co.uk"
                                           << ""
                                           << ""
                                           << "" << false;
    QTest::newRow("ad click") << "http://www.google.com/aclk?sa=l&q=shoes" << ReferrerHttpHeader::Advertisement << "www.google.com"
                              << "Google Ads"
                              << ":/referrer_http_header_parser/advertisement-icons/google_ads.png"
                              << "shoes" << false;
    QTest::newRow("ad click with slash") << "http://www.google.com/aclk/?q=shoes" << ReferrerHttpHeader::Advertisement << "www.google.com"
                                         << "Google Ads"
                                         << ":/referrer_http_header_parser/advertisement-icons/google_ads.png"
                                         << "shoes" << false;
    // The ad rule accepts "/aclk" or "/aclk/" at the end of the key only. When the path goes on,
    // the Google search rule takes the referrer.
    QTest::newRow("path goes on after ad click")
        << "http://www.google.com/aclk/more?q=shoes" << ReferrerHttpHeader::SearchEngine << "www.google.com"
        << "Google" << google << "shoes" << false;
    // With neither "?" nor "#" in the referrer, the key is the bare host and "/aclk" never reaches
    // the patterns.
    QTest::newRow("host alone cannot be an ad click")
        << "http://www.google.com/aclk" << ReferrerHttpHeader::SearchEngine << "www.google.com"
        << "Google" << google << "" << false;
    QTest::newRow("webmail before search") << "http://mail.aol.com/38610/aol-6/en-us/Suite.aspx?q=x" << ReferrerHttpHeader::MailService
                                           << "mail.aol.com"
                                           << "AOL Mail"
                                           << ":/referrer_http_header_parser/mail-service-icons/mailaol.png"
                                           << "" << false;
    // The next five referrers belong to one portal and fall into four types by their host: e. is
    // webmail, go. is search, blogs. is a social network, and the bare host, with or without www,
    // is a top site.
    QTest::newRow("portal webmail") << "https://e.mail.ru/messages/inbox/" << ReferrerHttpHeader::MailService << "e.mail.ru"
                                    << "Mail.ru"
                                    << ":/referrer_http_header_parser/mail-service-icons/mailru.png"
                                    << "" << true;
    QTest::newRow("portal search") << "https://go.mail.ru/search?q=word" << ReferrerHttpHeader::SearchEngine << "go.mail.ru"
                                   << "Mail.ru" << SearchIcons + "mailru.png"
                                   << "word" << true;
    QTest::newRow("portal blogs") << "https://blogs.mail.ru/mail/someone/" << ReferrerHttpHeader::SocialNetwork << "blogs.mail.ru"
                                  << "Mail.ru"
                                  << ":/referrer_http_header_parser/social-network-icons/blogsmail.png"
                                  << "" << true;
    QTest::newRow("portal") << "https://mail.ru/" << ReferrerHttpHeader::TopSite << "mail.ru"
                            << "Mail.ru"
                            << ":/referrer_http_header_parser/top-site-icons/mailru.png"
                            << "" << true;
    QTest::newRow("portal with www") << "https://www.mail.ru/?from=x" << ReferrerHttpHeader::TopSite << "www.mail.ru"
                                     << "Mail.ru"
                                     << ":/referrer_http_header_parser/top-site-icons/mailru.png"
                                     << "" << true;
    // Search engines are rows 11 to 211 and top sites start at 379, so a host that fits both kinds
    // is taken as a search engine.
    QTest::newRow("search row before top site")
        << "http://search.softonic.com/?q=app" << ReferrerHttpHeader::SearchEngine << "search.softonic.com"
        << "search.softonic.com" << SearchIcons + "softonic.png"
        << "app" << false;
    // The path is still built from the empty name, so it is not empty, yet there is no image
    // behind it. The rule has no parameters either, so q=x gives no phrase.
    QTest::newRow("rule without a name") << "http://www.super-info.net/?q=x" << ReferrerHttpHeader::SearchEngine << "www.super-info.net"
                                         << "Super Info" << SearchIcons + ".png"
                                         << "" << false;
    // A phrase is not limited to search engines: this rule reads the parameter u, and the address
    // in it comes out decoded.
    QTest::newRow("social network with phrase")
        << "https://www.facebook.com/l.php?u=http%3A%2F%2Fexample.com%2F" << ReferrerHttpHeader::SocialNetwork << "www.facebook.com"
        << "Facebook"
        << ":/referrer_http_header_parser/social-network-icons/facebook.png"
        << "http://example.com/" << true;
}

void tst_ReferrerHttpHeaderParser::parse()
{
    QFETCH(QString, referrer);
    QFETCH(QString, iconPath);

    const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
    // Even an empty referrer gives a header that is not null; that it was empty is told by the
    // type.
    QVERIFY(!header.isNull());
    QTEST(header.type(), "type");
    QTEST(header.host(), "host");
    QTEST(header.displayName(), "displayName");
    QCOMPARE(header.iconPath(), iconPath);
    QTEST(header.searchPhrase(), "searchPhrase");
    QTEST(header.isSecure(), "isSecure");
    // A rule without a name, and no rule at all, give no icon.
    QCOMPARE(header.icon().isNull(), iconPath.isEmpty() || iconPath.endsWith(QLatin1String("/.png")));
}

// The referrers here are all on Google's host, whose rule looks for q, then as_q, then imgurl, so
// the rows differ only in how the value is found and decoded.
void tst_ReferrerHttpHeaderParser::searchPhrase_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("q beats an earlier as_q") << "http://www.google.com/search?as_q=first&q=second"
                                             << "second";
    QTest::newRow("as_q when q has none") << "http://www.google.com/search?as_q=first&hl=en"
                                          << "first";
    QTest::newRow("name in capitals") << "http://www.google.com/search?Q=Word"
                                      << "word";
    QTest::newRow("empty value passed over") << "http://www.google.com/search?q=&q=later"
                                             << "later";
    QTest::newRow("plus is a blank") << "http://www.google.com/search?q=help+desk"
                                     << "help desk";
    QTest::newRow("encoded blank") << "http://www.google.com/search?q=red%20shoes"
                                   << "red shoes";
    // A plus has to become a blank before the escapes are decoded. In the other order "%2B" would
    // first turn into a plus and then be lost as a blank.
    QTest::newRow("encoded plus stays a plus") << "http://www.google.com/search?q=c%2B%2B+jobs"
                                               << "c++ jobs";
    // The query is split at "&" before decoding; decoding first would cut this value to "fish".
    QTest::newRow("encoded ampersand stays in the value") << "http://www.google.com/search?q=fish%26chips&hl=en"
                                                          << "fish&chips";
    QTest::newRow("encoded equals sign stays in the value") << "http://www.google.com/search?q=a%3Db"
                                                            << "a=b";
    QTest::newRow("encoded percent sign") << "http://www.google.com/search?q=100%25"
                                          << "100%";
    // A percent sign without two hex digits after it is kept as it stands, together with what
    // follows.
    QTest::newRow("percent sign without hex digits") << "http://www.google.com/search?q=%zz"
                                                     << "%zz";
    QTest::newRow("percent sign before one hex digit") << "http://www.google.com/search?q=%g1"
                                                       << "%g1";
    // The two rules meet here: the percent sign has no hex digits after it and stays, and the plus
    // still becomes a blank.
    QTest::newRow("percent sign before a plus") << "http://www.google.com/search?q=100%+pure"
                                                << "100% pure";
    QTest::newRow("percent sign with one hex digit at the end") << "http://www.google.com/search?q=50%4"
                                                                << "50%4";
    QTest::newRow("encoded utf-8") << "http://www.google.com/search?q=%C3%A9t%C3%A9" << QStringLiteral(u"\u00e9t\u00e9");
    QTest::newRow("encoded capitals are lowered") << "http://www.google.com/search?q=%C3%89T%C3%89" << QStringLiteral(u"\u00e9t\u00e9");
    QTest::newRow("utf-8") << "http://www.google.com/search?q=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"
                           << QStringLiteral(u"\u043f\u0440\u0438\u0432\u0435\u0442");
    // Decoded once: a percent sign the visitor typed stays with what follows it.
    QTest::newRow("percent sign decoded once") << "http://www.google.com/search?q=100%2541"
                                               << "100%41";
    // The query starts at "?" and runs to the end of the text, so the fragment counts as part of
    // the last value.
    QTest::newRow("fragment after the query") << "http://www.google.com/search?q=word#top"
                                              << "word#top";
    QTest::newRow("fragment without query") << "http://www.google.com/#q=word"
                                            << "word";
    QTest::newRow("fragment before query") << "http://www.google.com/page#frag?q=word"
                                           << "word";
    QTest::newRow("no query") << "http://www.google.com/search"
                              << "";
    // A referrer longer than any browser sends is read up to the limit only.
    const QString head = QStringLiteral("http://www.google.com/search?");
    // So many characters long, ending with the tail.
    const auto padded = [&head](qsizetype length, const QString& tail) {
        // The filler takes up what the head, the tail and the "&" leave over. For a length of 100
        // and "q=word" that is 100 - 29 - 6 - 1 = 64 characters. It forms one part without "=",
        // which no parameter name fits.
        return head + QString(length - head.size() - tail.size() - 1, QLatin1Char('x')) + QLatin1Char('&') + tail;
    };
    const qsizetype limit = ReferrerHttpHeaderParserImpl::MaxReferrerLength;
    QTest::newRow("phrase that ends at the limit") << padded(limit, QStringLiteral("q=word")) << "word";
    // One character too many, so the final "s" is cut off and the rest of the value is still used.
    QTest::newRow("phrase cut at the limit") << padded(limit + 1, QStringLiteral("q=words")) << "word";
    // The tail's 6 characters start 4 past the limit, so nothing of the parameter is read.
    QTest::newRow("phrase past the limit") << padded(limit + 10, QStringLiteral("q=word")) << "";
    // Lies outside the basic plane and so takes two UTF-16 units, which a cut by length can
    // separate.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    QTest::newRow("pair that ends at the limit") << padded(limit, QStringLiteral("q=two+words") + emoji) << "two words" + emoji;
    // The limit falls between the two halves of the pair. The half that is left must go as well,
    // or the phrase would end in a lone surrogate.
    QTest::newRow("pair cut by the limit") << padded(limit + 1, QStringLiteral("q=two+words") + emoji) << "two words";
    QTest::newRow("megabyte") << padded(1 << 20, QStringLiteral("q=word")) << "";
}

void tst_ReferrerHttpHeaderParser::searchPhrase()
{
    QFETCH(QString, referrer);
    QFETCH(QString, phrase);

    const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
    // Holds for the cut referrers too, as the host stands at the very start, far inside the limit.
    QCOMPARE(header.type(), ReferrerHttpHeader::SearchEngine);
    QCOMPARE(header.searchPhrase(), phrase);

    // A rule without parameter names takes only a part that begins with "=".
    QCOMPARE(ReferrerHttpHeaderParserImpl::extractHttpRequestParam({ QString() }, QStringLiteral("http://a.example/?q=x&=y")),
        QStringLiteral("y"));
}

// The first four keys keep port and path and are lower-cased. The last two are null, which is the
// sign that the referrer has no key of its own and the host has to serve instead.
void tst_ReferrerHttpHeaderParser::domainKey_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("key");

    QTest::newRow("query") << "http://WWW.Example.com:8080/Path/Page?q=x"
                           << "www.example.com:8080/path/page";
    QTest::newRow("https in capitals") << "HTTPS://example.com/a?b"
                                       << "example.com/a";
    QTest::newRow("fragment before query") << "http://example.com/a#b?c"
                                           << "example.com/a#b";
    QTest::newRow("fragment only") << "http://example.com/a#b"
                                   << "example.com/a";
    QTest::newRow("neither") << "http://example.com/a" << QString();
    QTest::newRow("other scheme") << "ftp://example.com/a?b" << QString();
}

void tst_ReferrerHttpHeaderParser::domainKey()
{
    QFETCH(QString, referrer);
    QFETCH(QString, key);

    const QString result = ReferrerHttpHeaderParserImpl::extractDomainNameWithSubString(referrer);
    QCOMPARE(result, key);
    // QString treats null and empty as equal, so the comparison above would not notice an empty
    // key in place of a null one.
    QCOMPARE(result.isNull(), key.isNull());
}

// Compares the fast lookup with the plain walk over the table. A shortcut that skips a rule
// wrongly gives a later row or none, and one that takes a rule too early gives a lower row.
void tst_ReferrerHttpHeaderParser::skippingByRequiredTextKeepsTheFirstMatch()
{
    const ReferrerList& list = ReferrerList::instance();
    int checked = 0;
    for (const auto& [row, referrer] : loadSamples()) {
        const QString key = ReferrerHttpHeaderParserImpl::referrerKey(referrer);
        // The variants move the site's name within the key: unchanged, behind one label, behind
        // two, cut to the text before the first slash, with a longer path, and in the path of
        // another host. Patterns tied to the start or the end of the key react differently to
        // each.
        for (const QString& variant : { key, QStringLiteral("www.") + key, QStringLiteral("a.b.") + key,
                 key.section(QLatin1Char('/'), 0, 0), key + QStringLiteral("/x.y"), QStringLiteral("example.org/") + key }) {
            QVERIFY2(rowOf(list.findByDomain(variant)) == plainFirstRow(variant), qPrintable(variant));
            ++checked;
        }
    }
    // Makes sure the loop really ran: without samples it would compare nothing and pass.
    QCOMPARE(checked, 480 * 6);
}

void tst_ReferrerHttpHeaderParser::parseAgreesWithAPlainReading()
{
    // The start of the benchmark's referrers, one per rule, and texts whose host
    // or key a shortcut could read differently from QUrl and the plain rules.
    QStringList referrers = referrerBenchCorpus(13 * 8);
    for (const auto& [row, referrer] : loadSamples())
        referrers.append(referrer);
    referrers += {
        QString(),
        QStringLiteral("HTTPS://WWW.Google.COM:443/search?q=x"),
        QStringLiteral("http://user:pw@www.google.com/search?q=x"),
        QStringLiteral("http://www.google.com:8080/search?q=x"),
        QStringLiteral("http://www.google.com:99999/search?q=x"),
        QStringLiteral("http://www.google.com:x/search?q=x"),
        QStringLiteral("http://www.google.com./search?q=x"),
        QStringLiteral("http://www..google.com/search?q=x"),
        QStringLiteral("http://.google.com/search?q=x"),
        QStringLiteral("http://-google.com-/search?q=x"),
        QStringLiteral("http://www.go_ogle.com/search?q=x"),
        QStringLiteral("http://www.google.com\\search?q=x"),
        QStringLiteral("http://www.google.com search?q=x"),
        QStringLiteral("http://www.goo%67le.com/search?q=x"),
        QStringLiteral("http://www.xn--bcher-kva.de/?q=x"),
        QStringLiteral(u"http://www.b\u00fccher.de/?q=x"),
        QStringLiteral("http://127.0.0.1/?q=x"),
        QStringLiteral("http://1.2/?q=x"),
        QStringLiteral("http://0x7f.1/?q=x"),
        QStringLiteral("http://[::1]:80/?q=x"),
        QStringLiteral("http://[::1/?q=x"),
        QStringLiteral("http:///search?q=x"),
        QStringLiteral("http://?q=x"),
        QStringLiteral("http://#q=x"),
        QStringLiteral("http:www.google.com/search?q=x"),
        QStringLiteral("https://www.google.com"),
        QStringLiteral("https://www.google.com/ServiceLogin?q=x"),
        QStringLiteral("https://google.de/history/find/?q=x"),
        QStringLiteral("ftp://www.google.com/search?q=x"),
        QStringLiteral("www.google.com/search?q=x"),
        QStringLiteral("http://www.google.com/search?q=x y%zz%41+b&as_q=z#f"),
        QStringLiteral("http://www.google.com/search?Q=A&q=b"),
        QStringLiteral(u"http://www.google.com/search?q=\u00c9t\u00e9&x=\U0001f600"),
    };
    QHash<QString, int> rowByKey;
    // Differences are collected rather than stopping at the first, since a faulty shortcut tends
    // to show in several referrers at once. The message gives the total and prints ten at most.
    QStringList differences;
    for (const QString& referrer : std::as_const(referrers)) {
        const QStringList actual = fieldsOf(ReferrerHttpHeaderParser::parse(referrer));
        const QStringList expected = plainReading(referrer, rowByKey);
        if (actual != expected)
            differences.append(referrer + QStringLiteral("\n    plain: ") + expected.join(QLatin1String(" | "))
                + QStringLiteral("\n    parse: ") + actual.join(QLatin1String(" | ")));
    }
    QVERIFY2(differences.isEmpty(),
        qPrintable(QString::number(differences.size()) + QStringLiteral(" differ:\n") + differences.mid(0, 10).join(QLatin1Char('\n'))));
}

void tst_ReferrerHttpHeaderParser::benchCorpusGivesTheRecordedResults()
{
    // The plain reading is too slow for all of the benchmark's referrers, so
    // their results are checked against a digest recorded from it. When the
    // rules change on purpose, record the new digest printed below.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    // The tab between fields and the newline after each referrer keep the borders in the digest,
    // so text that moves from one field to the next changes it. The order of the referrers counts
    // as well.
    for (const QString& referrer : referrerBenchCorpus())
        digest.addData(fieldsOf(ReferrerHttpHeaderParser::parse(referrer)).join(QLatin1Char('\t')).toUtf8() + '\n');
    // A mismatch tells only that some result changed, not which one; parseAgreesWithAPlainReading
    // names the referrers that differ.
    QCOMPARE(digest.result().toHex(), QByteArray("c8ca32581247aa765dabcb30f79c6936b56fa345"));
}

void tst_ReferrerHttpHeaderParser::hostileReferrerWithinAFrame_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("displayName");

    // Keys as long as the analysis reads, with a site's name only after a long
    // stretch, where a pattern tried at every position of the key would scan
    // the rest of the stretch from each.
    const qsizetype room = ReferrerHttpHeaderParserImpl::MaxReferrerLength - 64;
    const QString run = QString(room, QLatin1Char('x'));
    const QString dotted = QStringLiteral("x.").repeated(room / 2);
    QTest::newRow("webmail after a run") << QStringLiteral("http://") + run + QStringLiteral(" mail.live.com/?q=a")
                                         << "Windows Live Hotmail";
    QTest::newRow("webmail after dotted labels") << QStringLiteral("http://") + dotted + QStringLiteral(" mail.yahoo.com/?q=a") << "Yahoo";
    // Each "/aclk" looks like the start of an ad click, but the "x" at the end keeps the ad rule
    // from matching, so the search has to give up on all of them and fall through to the Google
    // rule.
    QTest::newRow("ad click after many labels")
        << QStringLiteral("http://www.google.") + QStringLiteral("/aclk").repeated(room / 5) + QStringLiteral("x?q=a") << "Google";
    QTest::newRow("subdomain after dotted labels") << QStringLiteral("http://") + dotted + QStringLiteral("yelp.com/?q=a") << "Yelp";
    QString everySite = QStringLiteral("http://") + dotted.left(room / 2) + QLatin1Char(' ');
    for (const auto& [row, referrer] : loadSamples())
        everySite += ReferrerHttpHeaderParserImpl::referrerKey(referrer).section(QLatin1Char('/'), 0, 0) + QLatin1Char(' ');
    // The text is cut to the room, so hosts at the end may be missing. The expected name belongs
    // to the first matching rule in table order, wherever its host stands in the key.
    QTest::newRow("every site's host after dotted labels") << everySite.left(room) + QStringLiteral("?q=a") << "Windows Live Hotmail";
}

void tst_ReferrerHttpHeaderParser::hostileReferrerWithinAFrame()
{
    QFETCH(QString, referrer);

    // The lookup's per-thread copies are made by an earlier parse; keys this
    // long are not remembered, so each parse reads its key anew.
    ReferrerHttpHeaderParser::parse(QStringLiteral("http://www.google.com/search?q=a"));
    // Declared outside the timed lambda so the result can be checked afterwards. Time alone would
    // not do, as a parse that gave up early would be fast as well.
    ReferrerHttpHeader header;
    const double cpuMs = cpu_time::of([&] { header = ReferrerHttpHeaderParser::parse(referrer); });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
    QTEST(header.displayName(), "displayName");
}

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(tst_ReferrerHttpHeaderParser)
#include "tst_referrerhttpheaderparser.moc"
