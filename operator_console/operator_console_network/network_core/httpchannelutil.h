#pragma once

#include <QString>
#include <QStringList>

namespace network_core_impl {

/// Cuts the script blocks of an event stream or poll body into commands and
/// reads their arguments, ping ids and unit texts. Malformed input is logged
/// and refused; nothing here loops on it or reads out of range.
class HttpChannelUtil
{
public:
    /// The commands of the blocks in `text`; a body that arrives in pieces is
    /// cut into blocks by `ScriptBlockReader`.
    static void extractJavaScriptCommands(const QString& text, QStringList& commands);
    static bool extractJSCommandArgs(const QString& jsCommand, QStringList* args);
    static bool extractPingId(const QString& pingJsCommand, qint64* pingId);
    /// The decoded unit text, checksum field included.
    static bool extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString);
    static bool isChecksumOk(const QString& networkUnitString);
    /// True for "top.ping(", the server's keep-alive.
    static bool isPingCommand(const QString& jsCommand);
    /// True for "top.frame(" and "top.conf(", the commands that carry a unit.
    static bool isNetworkUnitCommand(const QString& jsCommand);
    /// The commands of one read for the log: a unit command shows only its
    /// function, as its unit is logged once, decoded, where it is handled.
    static QString commandsForLog(const QStringList& commands);
};

} // namespace network_core_impl
