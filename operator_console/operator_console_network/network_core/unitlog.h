#pragma once

#include "qtaux_core_base/stringutil.h"

#include <QDebug>
#include <QString>

// Units and argument lists from the chat server carry visitors' addresses and
// browsers. A line above debug names them only by their shape; the content
// follows on a debug line with the same text. Macros rather than functions, so
// that both lines keep the file, line and function of the code that logs
// (the log's place and its line budget).

/// Logs a unit or argument text that could not be used: `text` (e.g.
/// "Invalid argsString=") with `shape` at the critical level, with `content`
/// (the whole text, cut by StringUtil::cutForLog) at debug.
#define LOG_CRITICAL_UNIT(text, shape, content)                                                                                            \
    do {                                                                                                                                   \
        qCritical().noquote().nospace() << (text) << (shape);                                                                              \
        qDebug().noquote().nospace() << (text) << (content);                                                                               \
    } while (false)

/// The house line for arguments that do not fit their event or command.
#define LOG_INVALID_ARGS(args)                                                                                                             \
    do {                                                                                                                                   \
        qCritical().noquote().nospace() << "Invalid args: " << (args).toShapeString();                                                     \
        qDebug().noquote().nospace() << "Invalid args: " << (args).toString();                                                             \
    } while (false)

namespace UnitLog {

/// What a line above debug may say about a unit or argument text: its length.
inline QString shapeOf(const QString& content)
{
    return u'<' + QString::number(content.size()) + QStringLiteral(" chars>");
}

} // namespace UnitLog
