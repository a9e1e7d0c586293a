// libFuzzer entry for the reading of what the chat server sends on its
// channel, from a script command to the event's argument list: the unit in a
// "top.frame(...)" command, its text as a data frame, the frame's event name,
// transaction id and args string, and the args string as a list. Also the
// command path's reply and the unit text's encoding.
//
// The first byte picks what the rest is:
//   0  a script command as it arrives (checksums mostly fail);
//   1  a unit text without its checksum: the entry adds the checksum and
//      encodes it into a command, so that the readers behind it are reached;
//   2  the bytes of a command reply, and a text for the encoder.
// What must hold: an encoded text decodes to itself; a well-formed command
// gives back its unit exactly; an event's name and args string are parts of
// the frame's text; an argument list written out again reads back the same;
// the args reader moves forward within its text.

#include "network_core/args.h"
#include "network_core/argsstringreader.h"
#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/commandservletresponse.h"
#include "network_core/dataframe.h"
#include "network_core/httpchannelutil.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/networkunitstringpraser.h"

#include "qtaux_core_base/stringutil.h"

#include "test_support/fuzzinput.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace network_core_impl;

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("Channel reading", what);
}

QStringList itemsOf(const Args& args)
{
    QStringList items;
    for (int i = 0; i < args.count(); ++i) {
        QString item;
        if (!args.getString(i, &item))
            violated("an item inside the list cannot be read");
        items.append(item);
    }
    return items;
}

void readArgs(const QString& argsString)
{
    ArgsStringReader reader(argsString);
    QString item;
    qsizetype position = 0;
    // Every item, even an empty one, moves the reader on within its text.
    while (reader.next(&item) == ArgsStringReader::Item) {
        if (reader.position() <= position || reader.position() > argsString.size())
            violated("the args reader stood still, moved backwards or beyond its text");
        position = reader.position();
    }

    Args args;
    if (!args.loadFromArgsString(argsString))
        return;
    const QStringList items = itemsOf(args);
    Args again;
    if (!again.loadFromArgsString(args.toArgsString()))
        violated("a list written out does not read back");
    if (itemsOf(again) != items)
        violated("a list written out reads back different items");
    // Every getter on the first indexes, where events read, and one past the
    // end. (A failed read logs the whole list: on every index of a long list
    // that would be most of the run.)
    for (int i = 0; i <= args.count(); i = (i < 16 || i == args.count()) ? i + 1 : args.count()) {
        int int32 = 0;
        qint64 int64 = 0;
        float real = 0;
        bool flag = false;
        OrderedMap<QString, QString> map;
        QList<qint64> numbers;
        args.getInt32(i, &int32);
        args.getInt64(i, &int64);
        args.getFloat(i, &real);
        args.getBool(i, &flag);
        args.getOrderedMap(i, &map);
        args.getInt64Array(i, &numbers);
    }
    (void)args.toString();
    (void)args.toShapeString();
}

void readUnit(const QString& unitText)
{
    const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(unitText);
    if (!unit || unit->type() != NetworkUnit::DataFrameType)
        return;
    const auto* frame = static_cast<const DataFrame*>(unit.get());
    (void)frame->toString();
    const QString& networkString = frame->networkString();
    if (!unitText.contains(networkString))
        violated("a frame's text is not part of its unit");
    ChatServerNetworkEvent event;
    if (!ChatServerNetworkEventFactory::createChatServerNetworkEvent(networkString, &event))
        return;
    if (event.name.isEmpty() || event.name.contains(u' ') || !networkString.contains(event.name))
        violated("an event name that is not a word of the frame");
    if (!networkString.endsWith(event.argsString))
        violated("an args string that does not end the frame");
    readArgs(event.argsString);
}

void readCommand(const QString& command)
{
    if (HttpChannelUtil::isPingCommand(command)) {
        qint64 pingId = 0;
        HttpChannelUtil::extractPingId(command, &pingId);
    }
    QStringList args;
    HttpChannelUtil::extractJSCommandArgs(command, &args);
    (void)HttpChannelUtil::commandsForLog({ command });
    QString unitText;
    if (HttpChannelUtil::extractNetworkUnitString(command, &unitText))
        readUnit(unitText);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_input::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        readCommand(QString::fromUtf8(rest));
        break;
    case 1: {
        const QString core = QString::fromUtf8(rest);
        const QString unitText = core + u' ' + QString::number(StringUtil::hashCode(core));
        const QString command = QStringLiteral("top.frame(\"") + NetworkUnitStringEncoder::encode(unitText) + QStringLiteral("\")");
        QString read;
        if (!HttpChannelUtil::extractNetworkUnitString(command, &read))
            violated("a well-formed command gives no unit");
        if (read != unitText)
            violated("a well-formed command gives another unit");
        readUnit(read);
        break;
    }
    default: {
        const CommandServletResponse response(rest);
        (void)response.isJsStreamReconnectRequired();
        (void)response.toString();
        // Raw UTF-16 units, lone surrogates included.
        const QString text(reinterpret_cast<const QChar*>(rest.constData()), rest.size() / 2);
        QString decoded;
        if (!NetworkUnitStringEncoder::decode(NetworkUnitStringEncoder::encode(text), &decoded) || decoded != text)
            violated("an encoded text does not decode to itself");
        break;
    }
    }
    return 0;
}
