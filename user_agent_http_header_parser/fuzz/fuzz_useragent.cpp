// libFuzzer entry for the analysis of a visitor's User-Agent header: any text
// must be analysed without a crash, a hang or a sanitizer report, the shortcuts
// of the analysis must agree with the rules they stand for, and the result
// must be consistent in itself.
//
// Checked on every input:
// - the per-thread results give what the analysis gives, also for a repeat;
// - each list's choice through its index of fixed texts is the first matcher
//   of the list that accepts the text;
// - a plain row accepts a text exactly when its expressions say so (the
//   prefilter of the negative pattern drops no match);
// - the Mozilla marks come out as the expression removes them;
// - the device pieces are cut as the expression cuts them;
// - a robot's name stands in the text;
// - display names are name and version as shown, with an icon path for every
//   recognised side and no side's version longer than the header allows.

#include "test_support/fuzzinput.h"
#include "user_agent_http_header_parser/impl/matcherlist.h"
#include "user_agent_http_header_parser/impl/osmatcherhelpers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"
#include "user_agent_http_header_parser/impl/useragenthttpheaderparserimpl.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <typeinfo>

using namespace user_agent_http_header_parser;

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("User-Agent analysis", what);
}

// The expression engine warns about texts of broken UTF-16; those are expected here.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

bool same(const UserAgentHttpHeader& a, const UserAgentHttpHeader& b)
{
    return a.isNull() == b.isNull() && a.browserName() == b.browserName() && a.browserVersion() == b.browserVersion()
        && a.browserDisplayName() == b.browserDisplayName() && a.browserIconPath() == b.browserIconPath() && a.osName() == b.osName()
        && a.osVersion() == b.osVersion() && a.osDisplayName() == b.osDisplayName() && a.osIconPath() == b.osIconPath();
}

template <typename T> const T* firstAccepting(const MatcherList<T>& list, const QString& text)
{
    for (const T* matcher : list.matchers()) {
        if (matcher->isMatch(text))
            return matcher;
    }
    return MatcherList<T>::nullValue();
}

// A row without an override of its own accepts by its two expressions alone.
template <typename Row, typename T> void checkPlainRows(const MatcherList<T>& list, const QString& text)
{
    for (const T* matcher : list.matchers()) {
        if (typeid(*matcher) != typeid(Row))
            continue;
        const bool positive = matcher->positivePattern().match(text).hasMatch();
        const bool negative = !matcher->negativePattern().pattern().isEmpty() && matcher->negativePattern().match(text).hasMatch();
        if (matcher->isMatch(text) != (positive && !negative))
            violated("a row's answer differs from its expressions'");
    }
}

QString firstDeviceVersionByExpression(const QString& text, const QHash<QString, QString>& devices)
{
    static const QRegularExpression separators(QStringLiteral(R"([\s\W_/()])"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& piece : text.split(separators)) {
        const QString version = devices.value(piece);
        if (!version.isEmpty())
            return version;
    }
    return QString();
}

void checkSide(const QString& name, const QString& version, const QString& displayName, const QString& iconPath, qsizetype textSize)
{
    if (displayName != Matcher::formatDisplayName(name, version))
        violated("display name is not name and version");
    if (!name.isEmpty() && iconPath.isEmpty())
        violated("recognised side without an icon path");
    // A version is read from the text, or is a name of a table, with a few
    // characters added ("x64", a release name, ", word version").
    if (version.size() > 3 * textSize + 64)
        violated("version longer than the text allows");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(quiet);
    static QCoreApplication app(*argc, *argv);
    UserAgentHttpHeaderParserImpl::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString header = fuzz_input::textFrom(data, size);
    const UserAgentHttpHeaderParserImpl& impl = UserAgentHttpHeaderParserImpl::instance();

    const UserAgentHttpHeader analysed = impl.analyse(header);
    if (!same(UserAgentHttpHeaderParser::parse(header), analysed) || !same(UserAgentHttpHeaderParser::parse(header), analysed))
        violated("the per-thread results differ from the analysis");

    // The rules see the header cut to its bound.
    const QString text = header.left(UserAgentHttpHeaderParserImpl::maxUserAgentLength);
    if (impl.osMatchers().findOsMatcher(text) != firstAccepting(impl.osMatchers(), text))
        violated("OS list's choice is not its first accepting matcher");

    static const QRegularExpression mozillaMarks(QStringLiteral("Mozilla/5.0|Mozilla/4.0"), QRegularExpression::CaseInsensitiveOption);
    QString withoutMarks = text;
    withoutMarks.remove(mozillaMarks);
    if (BrowserMatcherList::withoutMozillaMarks(text) != withoutMarks)
        violated("Mozilla marks removed otherwise than by the expression");
    if (impl.browserMatchers().findBrowserMatcher(text) != firstAccepting(impl.browserMatchers(), withoutMarks))
        violated("browser list's choice is not its first accepting matcher");

    checkPlainRows<OsMatcher>(impl.osMatchers(), text);
    checkPlainRows<BrowserMatcher>(impl.browserMatchers(), withoutMarks);

    if (helpers::firstDeviceVersion(text, AndroidMatcher::devices()) != firstDeviceVersionByExpression(text, AndroidMatcher::devices()))
        violated("device pieces cut otherwise than by the expression");

    const BotMatcher* bot = impl.botMatchers().findBotMatcher(text);
    if (!bot->isNull() && !text.contains(bot->name(), Qt::CaseInsensitive))
        violated("robot whose name is not in the text");

    if (!analysed.isNull()) {
        checkSide(
            analysed.browserName(), analysed.browserVersion(), analysed.browserDisplayName(), analysed.browserIconPath(), text.size());
        checkSide(analysed.osName(), analysed.osVersion(), analysed.osDisplayName(), analysed.osIconPath(), text.size());
        if (analysed.browserName().isEmpty() && analysed.osName().isEmpty())
            violated("a header that names nothing is not the null header");
    }
    return 0;
}
