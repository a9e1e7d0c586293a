#include "application_logger_core/logeventutil.h"

#include <QDateTime>
#include <QStringList>

#include <limits>

namespace application_logger_impl {

namespace {

LogSeverity toSeverity(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return LogSeverity::Debug;
    case QtWarningMsg:
        return LogSeverity::Warning;
    case QtCriticalMsg:
        return LogSeverity::Critical;
    case QtFatalMsg:
        return LogSeverity::Fatal;
    case QtInfoMsg:
        return LogSeverity::Info;
    }
    return LogSeverity::Debug;
}

// Local time conversion stats the zone file on every call and would cost
// more than the rest of a log line; the offset only changes on a whole
// second, so the "hh:mm:ss:" part is reused within one.
QString localTime(qint64 msecsSinceEpoch)
{
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local QString cachedPrefix;

    const qint64 second = msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : (msecsSinceEpoch - 999) / 1000;
    if (second != cachedSecond) {
        cachedPrefix = QDateTime::fromMSecsSinceEpoch(second * 1000).toString(QStringLiteral("hh:mm:ss:"));
        cachedSecond = second;
    }
    return cachedPrefix + QStringLiteral("%1").arg(int(msecsSinceEpoch - second * 1000), 3, 10, QLatin1Char('0'));
}

// Line breaks, terminal controls and the marks that set the direction of
// what follows them; a backslash too, so that every code below reads one
// way only.
bool needsEscape(char16_t c)
{
    return c < 0x20 || c == u'\\' || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f || c == 0x2028
        || c == 0x2029 || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || QChar::isSurrogate(c);
}

} // namespace

QString LogEventUtil::escapeControls(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !needsEscape(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;

    QString escaped = text.left(first);
    escaped.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A whole surrogate pair is a character like any other; a lone half
        // has no UTF-8 form and would be written as U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            escaped += QChar(c);
            escaped += text.at(++i);
            continue;
        }
        if (!needsEscape(c)) {
            escaped += QChar(c);
            continue;
        }
        switch (c) {
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            escaped += c <= 0xff ? QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
            break;
        }
    }
    return escaped;
}

LogEvent LogEventUtil::createLogEvent(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    return LogEvent(toSeverity(type), QString::fromUtf8(context.category), QString::fromUtf8(context.file),
        QString::fromUtf8(context.function), context.line, text, QDateTime::currentMSecsSinceEpoch());
}

QString LogEventUtil::toPlainText(const LogEvent& event)
{
    QString text = localTime(event.time());
    text += QLatin1Char(' ');
    text += event.severity().name().toUpper();
    text += QLatin1Char(' ');
    text += event.shortFunctionName();
    text += QLatin1Char(':');
    text += QString::number(event.line());
    text += QLatin1String(" - ");
    // Messages carry outside text (server units, names, file contents): its
    // line breaks, terminal controls and direction marks are written as
    // codes, so one event is one line, no text can pass itself off as
    // another event or turn the rest of the line around, and the line reads
    // back as exactly the message. Nothing is taken out of the message: a
    // "[pre]" taken out after the codes could join two halves into a code.
    text += escapeControls(event.message());
    return text;
}

QString LogEventUtil::toHtml(const LogEvent& event)
{
    static const QString NetworkErrorPrefix = QStringLiteral("NETWORK_ERROR:");

    QString message = event.message().toHtmlEscaped();
    if (message.startsWith(NetworkErrorPrefix)) {
        message = QLatin1String("<span style=\"color:#800060; font-weight: bold;\">") + NetworkErrorPrefix + QLatin1String("</span>")
            + message.mid(NetworkErrorPrefix.size());
    }
    message.replace(QLatin1String("[pre]"), QLatin1String("<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">"));
    message.replace(QLatin1String("[/pre]"), QLatin1String("</pre>"));

    // Template arguments in a function name would otherwise read as tags.
    const QString function = event.shortFunctionName().toHtmlEscaped();

    return QLatin1String("<font style=\"color: #204080;\">") + localTime(event.time()) + QLatin1String("</font>") + QLatin1Char(' ')
        + QLatin1String("<span style=\"") + toSeverityHtmlStyle(event.severity()) + QLatin1String("\">&#160;")
        + event.severity().name().toUpper() + QLatin1String("&#160;</span>") + QLatin1Char(' ') + QLatin1Char(' ') + QLatin1String("<b>")
        + function + QLatin1Char(':') + QString::number(event.line()) + QLatin1String("</b>") + QLatin1String(" - ") + message;
}

QString LogEventUtil::toSeverityHtmlStyle(const LogSeverity& severity)
{
    // The badges read at 4.5:1 or more, and a fatal one is told from a critical one.
    switch (severity.value()) {
    case LogSeverity::Fatal:
        return QStringLiteral("color: #ffffff; background-color: #800000;");
    case LogSeverity::Critical:
        return QStringLiteral("color: #ffff00; background-color: #b00000;");
    case LogSeverity::Warning:
        return QStringLiteral("color: #b00000; background-color: #ffff00;");
    case LogSeverity::Info:
        return QStringLiteral("color: blue;");
    case LogSeverity::Debug:
        return QStringLiteral("color: green;");
    }
    return QStringLiteral("color: red;");
}

QString LogEventUtil::shortFunctionName(const QString& signature)
{
    QString name = signature;
    const qsizetype bracket = name.lastIndexOf(QLatin1Char('('));
    if (bracket >= 0)
        name.truncate(bracket);

    const qsizetype thiscall = name.indexOf(QLatin1String(" __thiscall "));
    if (thiscall >= 0)
        name.replace(thiscall, 12, QLatin1String(" "));

    if (name.startsWith(QLatin1String("void ")))
        name.remove(0, 5);

    const QStringList parts = name.split(QLatin1String("::"), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        return parts.at(parts.size() - 2) + QLatin1String("::") + parts.last();
    if (parts.size() == 1)
        return parts.first();
    return QString();
}

} // namespace application_logger_impl
