/*
 * Takes server text apart in stages. Script blocks are cut into commands, a command's argument
 * text is found between its parentheses, and from there either a ping id or an encoded unit is
 * read. A unit is unquoted, decoded and accepted only if its trailing checksum matches the hash of
 * the text before it. The functions hold no state; the parsing ones report failure by returning
 * false, except the block cutter, which logs and stops.
 */
#include "network_core/httpchannelutil.h"

#include "network_core/networkunitstringencoder.h"
#include "network_core/unitlog.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringtokenizer.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString ScriptStart = QStringLiteral("<script>");
const QString ScriptEnd = QStringLiteral("</script>");
// The prefixes include the parenthesis, so a longer function name with the same beginning does not
// match.
const QString PingPrefix = QStringLiteral("top.ping(");
const QString FramePrefix = QStringLiteral("top.frame(");
const QString ConfirmationPrefix = QStringLiteral("top.conf(");

} // namespace

void HttpChannelUtil::extractJavaScriptCommands(const QString& text, QStringList& commands)
{
    StringTokenizer tokenizer(text, { ScriptStart, ScriptEnd }, true);
    QString token;
    bool isDelimiter = false;
    for (;;) {
        // Text outside blocks carries no meaning.
        bool found = false;
        while (tokenizer.next(&token, &isDelimiter)) {
            if (isDelimiter && token == ScriptStart) {
                found = true;
                break;
            }
        }
        if (!found)
            return;

        QString code;
        // The start tag must be followed by code and then by the end tag. Anything else ends the
        // extraction, while commands of earlier blocks stay in the list.
        if (!tokenizer.next(&code, &isDelimiter) || isDelimiter || !tokenizer.next(&token, &isDelimiter) || !isDelimiter
            || token != ScriptEnd) {
            qCritical() << "Cannot extract JavaScript code from:" << StringUtil::cutForLog(text);
            return;
        }
        // Blanks are trimmed first so that the semicolon is last: " top.ping(5); " becomes
        // "top.ping(5)".
        commands.append(StringUtil::trimmedRight(code.trimmed(), QStringLiteral(";")));
    }
}

namespace {

// The text between a command's first "(" and its first ")".
bool argumentText(QStringView jsCommand, QStringView* text)
{
    // In "top.ping(42)" the parentheses are at 8 and 11, so two characters from 9 on are taken.
    // The result is a view into the command, which must outlive it.
    const qsizetype open = jsCommand.indexOf(u'(');
    const qsizetype close = jsCommand.indexOf(u')');
    if (open < 0 || close < 0 || close < open) {
        qCritical() << "Cannot extract command arguments from jsCommand=" << StringUtil::cutForLog(jsCommand.toString());
        return false;
    }
    *text = jsCommand.sliced(open + 1, close - open - 1);
    return true;
}

} // namespace

bool HttpChannelUtil::extractJSCommandArgs(const QString& jsCommand, QStringList* args)
{
    QStringView text;
    if (!argumentText(jsCommand, &text))
        return false;
    // Cleared only once the parentheses are found, so a refused command leaves the caller's list
    // as it was.
    args->clear();
    // Empty pieces are skipped before trimming: "a,,b" gives two arguments, but "a, ,b" gives
    // three with an empty one in the middle.
    for (const QStringView piece : text.split(u',', Qt::SkipEmptyParts))
        args->append(piece.trimmed().toString());
    return true;
}

bool HttpChannelUtil::extractPingId(const QString& pingJsCommand, qint64* pingId)
{
    if (!pingJsCommand.startsWith(PingPrefix)) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << StringUtil::cutForLog(pingJsCommand) << "top.ping(...) expected.";
        return false;
    }
    QStringList args;
    if (!extractJSCommandArgs(pingJsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::ExtractJSCommandArgs(" << StringUtil::cutForLog(pingJsCommand) << ", &args)";
        return false;
    }
    // "top.ping()" gets here with valid parentheses but no argument.
    if (args.isEmpty()) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << StringUtil::cutForLog(pingJsCommand)
                    << ". The pingId argument expected.";
        return false;
    }
    return Scalars::fromString(args.first(), pingId, 10);
}

bool HttpChannelUtil::extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString)
{
    // Only the first argument counts: it is taken as a view, without the list.
    QStringView text;
    if (!argumentText(jsCommand, &text)) {
        qCritical() << "Error happen while ChannelUtil::extractJSCommandArgs(" << StringUtil::cutForLog(jsCommand) << ", &args)";
        return false;
    }
    QStringView first;
    // Finds the first piece that is not empty, as the splitting in extractJSCommandArgs would. For
    // ",x,y" the comma at 0 moves the start to 1, and the comma at 2 then ends the piece "x". The
    // bound includes the text's size, so an empty text takes one turn and leaves without a piece.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            comma = text.size();
        if (comma > start) {
            first = text.sliced(start, comma - start).trimmed();
            break;
        }
        start = comma + 1;
    }
    // Still null when the loop found no piece, as for "top.frame()" or "top.frame(,)".
    if (first.isNull()) {
        LOG_CRITICAL_UNIT("Cannot extract js command args jsCommand=", UnitLog::shapeOf(jsCommand), StringUtil::cutForLog(jsCommand));
        return false;
    }
    // The quotes of the JavaScript string are not part of the encoding and must go before
    // decoding. The emptiness checks keep front() and back() valid when the argument is nothing
    // but quotes.
    while (!first.isEmpty() && first.front() == u'"')
        first = first.sliced(1);
    while (!first.isEmpty() && first.back() == u'"')
        first.chop(1);
    QString decoded;
    if (!NetworkUnitStringEncoder::decode(first, &decoded)) {
        const QString text = first.toString();
        LOG_CRITICAL_UNIT("Error happen while NetworkUnitStringEncoder::Decode(", UnitLog::shapeOf(text) + QStringLiteral(", &networkUnitString)"),
            StringUtil::cutForLog(text) + QStringLiteral(", &networkUnitString)"));
        return false;
    }
    // The caller's string is written only after this check, so it keeps its old value on every
    // refusal.
    if (!isChecksumOk(decoded)) {
        LOG_CRITICAL_UNIT("Wrong checksum of networkUnitString=", UnitLog::shapeOf(decoded), StringUtil::cutForLog(decoded));
        return false;
    }
    *networkUnitString = decoded;
    return true;
}

bool HttpChannelUtil::isChecksumOk(const QString& networkUnitString)
{
    // The last blank counts because the payload may hold blanks itself. In "7 MSG 99" it is at 5:
    // the checksum is 99 and the hash is taken over "7 MSG", id included and separating blank left
    // out.
    const qsizetype blank = networkUnitString.lastIndexOf(u' ');
    if (blank < 0) {
        const QString expected = QStringLiteral("; Space character expected.");
        LOG_CRITICAL_UNIT("Cannot extract checksum from networkUnitString ", UnitLog::shapeOf(networkUnitString) + expected,
            StringUtil::cutForLog(networkUnitString) + expected);
        return false;
    }
    // The toolkit's number conversion, on views (as Scalars::fromString does on copies).
    const QStringView checksumText = QStringView(networkUnitString).sliced(blank + 1);
    bool isNumber = false;
    // The hash is a signed 32-bit number, so a negative checksum is valid, while 2147483648 does
    // not fit and is refused as no number.
    const qint32 checksum = checksumText.toInt(&isNumber, 10);
    if (!isNumber) {
        const QString text = checksumText.toString();
        LOG_CRITICAL_UNIT("Cannot parse checksumStr=", UnitLog::shapeOf(text) + QStringLiteral(". int32 expected."),
            StringUtil::cutForLog(text) + QStringLiteral(". int32 expected."));
        return false;
    }
    const qint32 expected = StringUtil::hashCode(QStringView(networkUnitString).first(blank));
    if (checksum != expected) {
        const QString checksums = QStringLiteral(": %1. Expected checksum is %2.").arg(checksum).arg(expected);
        LOG_CRITICAL_UNIT("Wrong checksum of networkUnitString=", UnitLog::shapeOf(networkUnitString) + checksums,
            StringUtil::cutForLog(networkUnitString) + checksums);
        return false;
    }
    return true;
}

bool HttpChannelUtil::isPingCommand(const QString& jsCommand)
{
    return jsCommand.startsWith(PingPrefix);
}

bool HttpChannelUtil::isNetworkUnitCommand(const QString& jsCommand)
{
    return jsCommand.startsWith(FramePrefix) || jsCommand.startsWith(ConfirmationPrefix);
}

QString HttpChannelUtil::commandsForLog(const QStringList& commands)
{
    QString text;
    for (const QString& command : commands) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        // "top.frame(x)" is shown as "top.frame(...)". The parenthesis is sure to be found, as it
        // is part of the matched prefix.
        if (isNetworkUnitCommand(command))
            text += command.left(command.indexOf(u'(') + 1) + QStringLiteral("...)");
        else
            text += command;
        // Stops a long list from being joined in full when the text is cut below anyway.
        if (text.size() > StringUtil::LogTextMaxLength)
            break;
    }
    return StringUtil::cutForLog(text);
}

} // namespace network_core_impl
