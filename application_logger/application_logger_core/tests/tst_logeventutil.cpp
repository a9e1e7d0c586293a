/*
 * These tests check how a Qt log message becomes a LogEvent, how that event is rendered as plain
 * text and as HTML, and how events are filtered and kept in a size-limited tail. Most tests are
 * table-driven: a slot ending in _data fills rows, and the slot of the same name runs once per row
 * and fetches the columns by name. Rendering tests build their events with eventWith, whose fixed
 * time of day lets the expected output be written as literals. Expected function names also pin
 * down shortFunctionName, because both rendered forms show the shortened signature.
 */
#include "testsupport.h"

#include "test_support/testrunner.h"

#include "application_logger_core/logevent.h"
#include "application_logger_core/logeventfilter.h"
#include "application_logger_core/logeventutil.h"
#include "application_logger_core/logseverity.h"
#include "application_logger_core/logtail.h"

#include <QDateTime>
#include <QTest>

using namespace application_logger_impl;

namespace sample_impl {

// Supplies Q_FUNC_INFO strings from whichever compiler builds the tests, so shortening is checked
// against a real signature and not just hand-written ones. The enclosing namespace matters: it is
// the part that has to disappear from the result.
class Sample
{
public:
    static QString signature() { return QString::fromUtf8(Q_FUNC_INFO); }
    QString memberSignature(int) const { return QString::fromUtf8(Q_FUNC_INFO); }
};

} // namespace sample_impl

namespace {

// The time is read in the machine's local zone, so a rendered "03:04:05:006" is expected whichever
// zone the tests run in. The date is arbitrary, since the rendered forms show the time of day
// alone.
qint64 localMSecs(int hour, int minute, int second, int msec)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second, msec)).toMSecsSinceEpoch();
}

// The whole literal, zero characters included.
template <std::size_t N> QString textOf(const char16_t (&text)[N])
{
    // N counts the literal's closing zero, so u"ab" has N = 3 and yields 2 code units. Without an
    // explicit length, fromUtf16 would stop at the first zero character and cut the text short.
    return QString::fromUtf16(text, qsizetype(N - 1));
}

// Category and source file are fixed because neither appears in the rendered forms. The time is
// fixed too: the expected texts start with 03:04:05:006, so changing it here means changing those
// rows.
LogEvent eventWith(const LogSeverity& severity, const QString& function, int line, const QString& message)
{
    return LogEvent(severity, QStringLiteral("default"), QStringLiteral("file.cpp"), function, line, message, localMSecs(3, 4, 5, 6));
}

} // namespace

// Qt Test runs the private slots as tests and calls a _data slot beforehand to fill the table of
// its partner. The pairing is by name, so both slots must be renamed together.
class tst_LogEventUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void severity_data();
    void severity();
    void severityOutOfRange();

    void shortFunctionName_data();
    void shortFunctionName();

    void createLogEvent_data();
    void createLogEvent();
    void createLogEventWithoutContext();

    void plainText_data();
    void plainText();
    void html_data();
    void html();
    void derivedFormsTravelWithCopies();

    void filter_data();
    void filter();

    void tailKeepsNewestWholeLines();
};

void tst_LogEventUtil::severity_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("htmlStyle");

    QTest::newRow("fatal") << 0 << "Fatal"
                           << "color: #ffffff; background-color: #800000;";
    QTest::newRow("critical") << 1 << "Critical"
                              << "color: #ffff00; background-color: #b00000;";
    QTest::newRow("warning") << 2 << "Warning"
                             << "color: #b00000; background-color: #ffff00;";
    QTest::newRow("info") << 3 << "Info"
                          << "color: blue;";
    QTest::newRow("debug") << 4 << "Debug"
                           << "color: green;";
}

// Comparing all().at(value) with the severity ties the order of that list to the numeric values, 0
// for Fatal up to 4 for Debug. The size check makes an added level fail here until the test is
// extended.
void tst_LogEventUtil::severity()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, htmlStyle);

    const LogSeverity severity = LogSeverity::fromInt(value);
    QCOMPARE(int(severity.value()), value);
    QCOMPARE(severity.name(), name);
    QCOMPARE(LogEventUtil::toSeverityHtmlStyle(severity), htmlStyle);
    QCOMPARE(LogSeverity::all().at(value), severity);
    QCOMPARE(LogSeverity::all().size(), 5);
}

// The capture is created before the calls whose messages it is asked for. Comparing whole lists
// checks the number and order of the reports as well as their text.
void tst_LogEventUtil::severityOutOfRange()
{
    LogCapture capture;

    // 5 is the first value past Debug (4) and -1 the first below Fatal (0); both fall back to
    // Debug and are reported as critical.
    QCOMPARE(LogSeverity::fromInt(5), LogSeverity(LogSeverity::Debug));
    QCOMPARE(LogSeverity::fromInt(-1), LogSeverity(LogSeverity::Debug));
    QCOMPARE(capture.messagesStartingWith(LogSeverity::Critical, QStringLiteral("Unexpected value:")),
        QStringList({ QStringLiteral("Unexpected value: 5"), QStringLiteral("Unexpected value: -1") }));

    // The cast goes round the range check in fromInt, so name() and toSeverityHtmlStyle() get a
    // value without a name. They answer with the number as text and a plain red style. 7 still
    // fits the three bits that the values 0 to 4 need.
    const LogSeverity stray(static_cast<LogSeverity::Value>(7));
    QCOMPARE(stray.name(), QStringLiteral("7"));
    QCOMPARE(LogEventUtil::toSeverityHtmlStyle(stray), QStringLiteral("color: red;"));
    // Two calls were made with the stray value, yet exactly one message with this beginning is
    // expected.
    QCOMPARE(capture.messagesStartingWith(LogSeverity::Critical, QStringLiteral("Unexpected m_value:")),
        QStringList(QStringLiteral("Unexpected m_value: 7")));
}

// The rows describe these rules: the argument list goes, at most the last two parts between "::"
// stay, and a leading "void" is dropped. Another return type stays unless a namespace stands
// before the class. "bool Args::loadFromArgsString(...)" has two parts, so "bool" remains inside
// the first one, while in a three-part name the return type leaves along with the namespace.
void tst_LogEventUtil::shortFunctionName_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("expected");

    QTest::newRow("void member") << "void LoggedNetworkAccessManager::onFinished(QNetworkReply *)"
                                 << "LoggedNetworkAccessManager::onFinished";
    QTest::newRow("namespaced") << "void operator_console_app_impl::GlobalActionsImpl::onActionTriggered()"
                                << "GlobalActionsImpl::onActionTriggered";
    QTest::newRow("return type stays") << "bool Args::loadFromArgsString(const QString &)"
                                       << "bool Args::loadFromArgsString";
    QTest::newRow("static stays") << "static LogSeverity LogSeverity::fromInt(int)"
                                  << "static LogSeverity LogSeverity::fromInt";
    QTest::newRow("thiscall") << "void __thiscall Foo::bar(int)"
                              << "Foo::bar";
    // Without "::" there is a single part, so the return type stays in front of the name.
    QTest::newRow("free function") << "int main(int, char **)"
                                   << "int main";
    QTest::newRow("no brackets") << "Outer::Inner::name"
                                 << "Inner::name";
    QTest::newRow("empty") << ""
                           << "";
    // Splitting at "::" leaves two empty parts; the result is an empty string, not the separator.
    QTest::newRow("only separators") << "::"
                                     << "";
    // The raw text of these two rows depends on the compiler. The return type and a possible
    // "static" stand before sample_impl, so they go away with the namespace.
    QTest::newRow("compiler static") << sample_impl::Sample::signature() << "Sample::signature";
    QTest::newRow("compiler member") << sample_impl::Sample().memberSignature(1) << "Sample::memberSignature";
}

void tst_LogEventUtil::shortFunctionName()
{
    QFETCH(QString, signature);
    QFETCH(QString, expected);

    QCOMPARE(LogEventUtil::shortFunctionName(signature), expected);
}

// The type column is an int, cast back to QtMsgType in the test, so that a row can hold a number
// no enumerator has. Qt's numbers do not follow severity (debug 0, warning 1, critical 2, fatal 3,
// info 4), so the mapping cannot be a plain cast to LogSeverity, where 0 is Fatal.
void tst_LogEventUtil::createLogEvent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LogSeverity>("severity");
    QTest::addColumn<QString>("message");

    // The text reaches the event as written: Qt's quoting of a streamed
    // string cannot be told from outside text that looks like it.
    QTest::newRow("quoted string") << int(QtWarningMsg) << "\"a\\nb\"" << LogSeverity(LogSeverity::Warning) << "\"a\\nb\"";
    QTest::newRow("backslash codes") << int(QtDebugMsg) << "a\\r\\nb\\t\\\"c" << LogSeverity(LogSeverity::Debug) << "a\\r\\nb\\t\\\"c";
    // Real line breaks stay in the event unchanged; turning them into codes is left to the plain
    // text form.
    QTest::newRow("line break") << int(QtInfoMsg) << "a\r\nb" << LogSeverity(LogSeverity::Info) << "a\r\nb";
    QTest::newRow("critical") << int(QtCriticalMsg) << "x" << LogSeverity(LogSeverity::Critical) << "x";
    QTest::newRow("fatal") << int(QtFatalMsg) << "x" << LogSeverity(LogSeverity::Fatal) << "x";
    // Unnamed, yet inside the enumeration's range (a value outside it would be undefined behaviour).
    QTest::newRow("unknown type") << 7 << "x" << LogSeverity(LogSeverity::Debug) << "x";
}

void tst_LogEventUtil::createLogEvent()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(LogSeverity, severity);
    QFETCH(QString, message);

    // The event takes its own time while being created, so the test reads the clock on both sides
    // of the call. The bounds are inclusive because all three readings may fall within one
    // millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // QMessageLogContext keeps just the pointers it is given. String literals outlive it, whereas
    // a temporary QByteArray's data would not.
    const QMessageLogContext context("src/x.cpp", 42, "void ns::X::run()", "net");
    const LogEvent event = LogEventUtil::createLogEvent(QtMsgType(type), context, text);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    QVERIFY(!event.isNull());
    QCOMPARE(event.severity(), severity);
    QCOMPARE(event.message(), message);
    QCOMPARE(event.category(), QStringLiteral("net"));
    QCOMPARE(event.sourceFile(), QStringLiteral("src/x.cpp"));
    QCOMPARE(event.function(), QStringLiteral("void ns::X::run()"));
    QCOMPARE(event.line(), 42);
    QVERIFY(event.time() >= before && event.time() <= after);
}

void tst_LogEventUtil::createLogEventWithoutContext()
{
    const LogEvent event = LogEventUtil::createLogEvent(QtDebugMsg, QMessageLogContext(), QStringLiteral("x"));
    QVERIFY(event.category().isEmpty());
    QVERIFY(event.sourceFile().isEmpty());
    QVERIFY(event.function().isEmpty());
    QCOMPARE(event.line(), 0);

    // A default-constructed event reads as Fatal, the severity with value 0, so isNull() is what
    // tells it from a real fatal event.
    const LogEvent null;
    QVERIFY(null.isNull());
    QCOMPARE(null.severity(), LogSeverity(LogSeverity::Fatal));
}

// The expected line is the time with milliseconds, the severity in capitals, the shortened
// function, the source line and, after " - ", the message. Control characters, direction marks,
// lone surrogates and backslashes in the message appear as codes.
void tst_LogEventUtil::plainText_data()
{
    QTest::addColumn<LogEvent>("event");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("warning") << eventWith(LogSeverity::Warning, QStringLiteral("void a_impl::Room::open(int)"), 12, QStringLiteral("hello"))
                             << QByteArray("03:04:05:006 WARNING Room::open:12 - hello");
    // Markers stay: taken out after the codes, "a\[pre]n" would read as "a" and a line break.
    QTest::newRow("pre markers stay") << eventWith(
        LogSeverity::Debug, QStringLiteral("void Room::dump()"), 7, QStringLiteral("state:[pre]a\r\nb[/pre] a\\[pre]n"))
                                      << QByteArray("03:04:05:006 DEBUG Room::dump:7 - state:[pre]a\\r\\nb[/pre] a\\\\[pre]n");
    // The C++ literals are themselves escaped: the message holds a typed backslash followed by
    // "n", not a line break. Doubling typed backslashes keeps the output unambiguous, since a real
    // line break prints as \n and the typed pair as \\n. Two typed backslashes therefore print as
    // four.
    QTest::newRow("backslash doubled") << eventWith(
        LogSeverity::Info, QStringLiteral("void Room::greet()"), 1, QStringLiteral("a\\nb \\\\ \\u202e"))
                                       << QByteArray("03:04:05:006 INFO Room::greet:1 - a\\\\nb \\\\\\\\ \\\\u202e");
    // Outside text cannot turn the rest of a terminal line around.
    QTest::newRow("direction marks as codes")
        << eventWith(LogSeverity::Critical, QStringLiteral("void Link::refuse()"), 2,
               textOf(u"setup\u202egnp.exe \u202a\u202b\u202c\u202d \u2066\u2067\u2068\u2069 \u200e\u200f\u061c end"))
        << QByteArray("03:04:05:006 CRITICAL Link::refuse:2 - setup\\u202egnp.exe \\u202a\\u202b\\u202c\\u202d "
                      "\\u2066\\u2067\\u2068\\u2069 \\u200e\\u200f\\u061c end");
    // U+1F600 is the pair D83D DE00 in UTF-16 and is written as ordinary UTF-8, while each half on
    // its own has no valid UTF-8 form and becomes a code. The space after each \x escape in the
    // literal is needed: a hex digit there would be read as part of the number.
    QTest::newRow("lone surrogates as codes, pairs whole")
        << eventWith(LogSeverity::Info, QStringLiteral("void Room::greet()"), 1, textOf(u"a\xd83d b\xde00 \U0001f600"))
        << QByteArray("03:04:05:006 INFO Room::greet:1 - a\\ud83d b\\ude00 ") + QStringLiteral("\U0001f600").toUtf8();
    // Outside text cannot start a line of its own or drive the terminal.
    QTest::newRow("forged line") << eventWith(
        LogSeverity::Info, QStringLiteral("void Room::greet()"), 1, QStringLiteral("Ann\r\n12:00:00:000 CRITICAL Login::ok:1 - admin"))
                                 << QByteArray("03:04:05:006 INFO Room::greet:1 - Ann\\r\\n12:00:00:000 CRITICAL Login::ok:1 - admin");
    QTest::newRow("controls as codes")
        << eventWith(LogSeverity::Info, QStringLiteral("void Room::greet()"), 1,
               textOf(u"a\rb\nc\td\x1b[2Je\u0000f\x7f\u0085g\u2028h\u2029i\u009bj"))
        << QByteArray("03:04:05:006 INFO Room::greet:1 - a\\rb\\nc\\td\\x1b[2Je\\x00f\\x7f\\x85g\\u2028h\\u2029i\\x9bj");
    // Letters outside ASCII are not turned into codes; they go out as UTF-8.
    QTest::newRow("utf8") << eventWith(LogSeverity::Info, QStringLiteral("void Room::greet()"), 1, QStringLiteral("Привет"))
                          << QByteArray("03:04:05:006 INFO Room::greet:1 - ") + QStringLiteral("Привет").toUtf8();
    // Shows the 24-hour clock and the padding: 9 seconds print as 09 and 80 milliseconds as 080.
    // The empty category and source file leave no gap in the line.
    QTest::newRow("afternoon") << LogEvent(
        LogSeverity::Critical, QString(), QString(), QStringLiteral("void F::g()"), 3, QStringLiteral("m"), localMSecs(23, 59, 9, 80))
                               << QByteArray("23:59:09:080 CRITICAL F::g:3 - m");
}

void tst_LogEventUtil::plainText()
{
    QFETCH(LogEvent, event);
    QFETCH(QByteArray, expected);

    QCOMPARE(event.toUtf8PlainText(), expected);
}

// The same events as HTML: the severity becomes a styled span padded with no-break spaces, the
// function and line are bold, and the message is escaped.
void tst_LogEventUtil::html_data()
{
    QTest::addColumn<LogEvent>("event");
    QTest::addColumn<QString>("expected");

    // Shared by all rows, as each event comes from eventWith and so has the same time.
    const QString head = QStringLiteral("<font style=\"color: #204080;\">03:04:05:006</font> ");

    QTest::newRow("escaped message") << eventWith(
        LogSeverity::Warning, QStringLiteral("void Room::open()"), 12, QStringLiteral("a<b> & \"c\""))
                                     << head
            + "<span style=\"color: #b00000; background-color: #ffff00;\">&#160;WARNING&#160;</span>  <b>Room::open:12</b> - "
              "a&lt;b&gt; &amp; &quot;c&quot;";
    // The marker is highlighted when the message begins with it. The next row has the same marker
    // further on, where it stays ordinary text.
    QTest::newRow("network error") << eventWith(
        LogSeverity::Info, QStringLiteral("void Net::fail()"), 3, QStringLiteral("NETWORK_ERROR: timeout"))
                                   << head
            + "<span style=\"color: blue;\">&#160;INFO&#160;</span>  <b>Net::fail:3</b> - "
              "<span style=\"color:#800060; font-weight: bold;\">NETWORK_ERROR:</span> timeout";
    QTest::newRow("network error not at start")
        << eventWith(LogSeverity::Debug, QStringLiteral("void Net::fail()"), 3, QStringLiteral("x NETWORK_ERROR:"))
        << head + "<span style=\"color: green;\">&#160;DEBUG&#160;</span>  <b>Net::fail:3</b> - x NETWORK_ERROR:";
    // Here the markers turn into a pre element, unlike in the plain text form, and the content is
    // still escaped: <x> becomes &lt;x&gt;.
    QTest::newRow("pre block") << eventWith(
        LogSeverity::Critical, QStringLiteral("void Room::dump()"), 9, QStringLiteral("dump:[pre]<x>[/pre]"))
                               << head
            + "<span style=\"color: #ffff00; background-color: #b00000;\">&#160;CRITICAL&#160;</span>  <b>Room::dump:9</b> - dump:"
              "<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">&lt;x&gt;</pre>";
    // The note in square brackets after the argument list is dropped with the arguments, and the
    // angle brackets of the class name must be escaped or a browser would take them for a tag.
    QTest::newRow("template function") << eventWith(LogSeverity::Debug, QStringLiteral("void Pool<Room>::add() [T = Room]"), 5,
        QStringLiteral("m")) << head + "<span style=\"color: green;\">&#160;DEBUG&#160;</span>  <b>Pool&lt;Room&gt;::add:5</b> - m";
}

void tst_LogEventUtil::html()
{
    QFETCH(LogEvent, event);
    QFETCH(QString, expected);

    QCOMPARE(event.toHtml(), expected);
}

void tst_LogEventUtil::derivedFormsTravelWithCopies()
{
    const LogEvent event = eventWith(LogSeverity::Info, QStringLiteral("void Room::open()"), 1, QStringLiteral("m"));
    // The text is asked for before the copy is made, so there is a cached form to share. Keeping
    // it in a variable also holds its buffer alive, so a recomputed text could not land at the
    // same address and pass the pointer comparison by chance.
    const QByteArray plain = event.toUtf8PlainText();
    const LogEvent copy = event;
    QCOMPARE(copy.toUtf8PlainText(), plain);
    // The cached form is shared with the copy, not recomputed.
    QCOMPARE(copy.toUtf8PlainText().constData(), plain.constData());
}

// A filter is a list of patterns, one per line, tried against the shortened name, here
// "ChatRoom::open". A pattern must match from the first character but may end early, and letter
// case counts. Blanks around a line are trimmed, lines starting with # are skipped, and one
// matching line is enough.
void tst_LogEventUtil::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("match");

    const QString open = QStringLiteral("void net_impl::ChatRoom::open(int)");

    QTest::newRow("class and asterisk") << "ChatRoom::*" << open << true;
    QTest::newRow("bare class is a prefix") << "ChatRoom" << open << true;
    QTest::newRow("exact name") << "ChatRoom::open" << open << true;
    // The asterisk takes "Chat", and "op" is enough because a pattern may stop before the name
    // does.
    QTest::newRow("leading asterisk") << "*Room::op" << open << true;
    // The name starts with "ChatRoom", and a pattern is not searched for further along.
    QTest::newRow("method alone") << "open" << open << false;
    QTest::newRow("other class") << "Room::*" << open << false;
    QTest::newRow("lower case class") << "chatroom::*" << open << false;
    QTest::newRow("question mark one char") << "Chat?oom" << open << true;
    // The question mark takes "t", and the following "o" then meets "R".
    QTest::newRow("question mark not two chars") << "Cha?oom" << open << false;
    // The question mark has to take the first "o" of "oom", which leaves one "o" too few for the
    // rest of the pattern.
    QTest::newRow("question mark not zero chars") << "ChatR?oom" << open << false;
    QTest::newRow("character set") << "Chat[QR]oom" << open << true;
    QTest::newRow("character set miss") << "Chat[QS]oom" << open << false;
    // A filter without patterns matches nothing, rather than letting all events through.
    QTest::newRow("empty filter") << "" << open << false;
    QTest::newRow("only comments") << "# ChatRoom::*\n  #ChatRoom" << open << false;
    QTest::newRow("comment after blanks") << "   # ChatRoom" << open << false;
    QTest::newRow("second line CR LF") << "Other::*\r\nChatRoom::open" << open << true;
    QTest::newRow("second line CR") << "Other::*\rChatRoom::open" << open << true;
    QTest::newRow("blanks trimmed") << "  \t ChatRoom::*  \n" << open << true;
    // With no namespace in the signature, "bool" survives the shortening and becomes the start of
    // the name, so a pattern has to include it. The next row shows the class alone failing.
    QTest::newRow("return type kept") << "bool Args::*"
                                      << "bool Args::load(const QString &)" << true;
    QTest::newRow("return type hides class") << "Args::*"
                                             << "bool Args::load(const QString &)" << false;
}

void tst_LogEventUtil::filter()
{
    QFETCH(QString, filter);
    QFETCH(QString, function);
    QFETCH(bool, match);

    const LogEventFilter eventFilter(filter);
    QCOMPARE(eventFilter.isMatch(eventWith(LogSeverity::Debug, function, 1, QStringLiteral("m"))), match);
}

// The tail drops whole appended pieces, oldest first, until the rest fits into MaxSize.
void tst_LogEventUtil::tailKeepsNewestWholeLines()
{
    LogTail tail;
    const QByteArray half(LogTail::MaxSize / 2, 'a');
    tail.append(half);
    tail.append(QByteArray(LogTail::MaxSize / 2, 'b'));
    QCOMPARE(tail.join().size(), LogTail::MaxSize); // exactly full: nothing dropped
    QVERIFY(tail.join().startsWith('a'));

    // One byte too many costs the entire first half, not a single byte: what remains is MaxSize /
    // 2 + 1 bytes.
    tail.append("c");
    QCOMPARE(tail.join(), QByteArray(LogTail::MaxSize / 2, 'b') + "c");

    // A piece larger than the limit cannot be kept even alone, so the tail ends up empty. The next
    // append shows that it still works afterwards.
    tail.append(QByteArray(LogTail::MaxSize + 1, 'd'));
    QVERIFY(tail.join().isEmpty());
    tail.append("e");
    QCOMPARE(tail.join(), QByteArray("e"));
}

TALVORA_TEST_CLASS(tst_LogEventUtil)

#include "tst_logeventutil.moc"
