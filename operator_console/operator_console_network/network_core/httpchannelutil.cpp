#include "network_core/httpchannelutil.h"

#include "network_core/networkunitstringencoder.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringtokenizer.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString ScriptStart = QStringLiteral("<script>");
const QString ScriptEnd = QStringLiteral("</script>");
const QString LineBreak = QStringLiteral("<br>");
const QString PingPrefix = QStringLiteral("top.ping(");

} // namespace

void HttpChannelUtil::extractJsCommandsIfAny(QString* buffer, QStringList* commands)
{
    buffer->remove(LineBreak, Qt::CaseSensitive);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = buffer->indexOf(ScriptEnd, start, Qt::CaseSensitive);
        if (end < 0)
            break;
        const qsizetype pieceEnd = end + ScriptEnd.size();
        extractJavaScriptCommands(buffer->mid(start, pieceEnd - start), *commands);
        start = pieceEnd;
    }
    buffer->remove(0, start);
}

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
        if (!tokenizer.next(&code, &isDelimiter) || isDelimiter || !tokenizer.next(&token, &isDelimiter) || !isDelimiter
            || token != ScriptEnd) {
            qCritical() << "Cannot extract JavaScript code from:" << text;
            return;
        }
        commands.append(StringUtil::trimmedRight(code.trimmed(), QStringLiteral(";")));
    }
}

bool HttpChannelUtil::extractJSCommandArgs(const QString& jsCommand, QStringList* args)
{
    const qsizetype open = jsCommand.indexOf(u'(');
    const qsizetype close = jsCommand.indexOf(u')');
    if (open < 0 || close < 0 || close < open) {
        qCritical() << "Cannot extract command arguments from jsCommand=" << jsCommand;
        return false;
    }
    args->clear();
    const QStringList pieces = jsCommand.mid(open + 1, close - open - 1).split(u',', Qt::SkipEmptyParts);
    for (const QString& piece : pieces)
        args->append(piece.trimmed());
    return true;
}

bool HttpChannelUtil::extractPingId(const QString& pingJsCommand, qint64* pingId)
{
    if (!pingJsCommand.startsWith(PingPrefix)) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << pingJsCommand << "top.ping(...) expected.";
        return false;
    }
    QStringList args;
    if (!extractJSCommandArgs(pingJsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::ExtractJSCommandArgs(" << pingJsCommand << ", &args)";
        return false;
    }
    if (args.isEmpty()) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << pingJsCommand << ". The pingId argument expected.";
        return false;
    }
    return Scalars::fromString(args.first(), pingId, 10);
}

bool HttpChannelUtil::extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString)
{
    QStringList args;
    if (!extractJSCommandArgs(jsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::extractJSCommandArgs(" << jsCommand << ", &args)";
        return false;
    }
    if (args.isEmpty()) {
        qCritical() << "Cannot extract js command args jsCommand=" << jsCommand;
        return false;
    }
    const QString encoded = StringUtil::trimmed(args.first(), QStringLiteral("\""));
    qDebug() << "encodedNetworkUnitString=" << encoded;
    QString decoded;
    if (!NetworkUnitStringEncoder::decode(encoded, &decoded)) {
        qCritical() << "Error happen while NetworkUnitStringEncoder::Decode(" << encoded << ", &networkUnitString)";
        return false;
    }
    if (!isChecksumOk(decoded)) {
        qCritical() << "Wrong checksum of networkUnitString=" << decoded;
        return false;
    }
    *networkUnitString = decoded;
    return true;
}

bool HttpChannelUtil::isChecksumOk(const QString& networkUnitString)
{
    const qsizetype blank = networkUnitString.lastIndexOf(u' ');
    if (blank < 0) {
        qCritical() << "Cannot extract checksum from networkUnitString" << networkUnitString << "; Space character expected.";
        return false;
    }
    const QString body = networkUnitString.left(blank);
    const QString checksumText = networkUnitString.mid(blank + 1);
    qint32 checksum = 0;
    if (!Scalars::fromString(checksumText, &checksum, 10)) {
        qCritical() << "Cannot parse checksumStr=" << checksumText << ". int32 expected.";
        return false;
    }
    const qint32 expected = StringUtil::hashCode(body);
    if (checksum != expected) {
        qCritical() << "Wrong checksum of networkUnitString=" << networkUnitString << ":" << checksum << ". Expected checksum is"
                    << expected << ".";
        return false;
    }
    return true;
}

} // namespace network_core_impl
