#pragma once

#include "application_config_core/opts.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <algorithm>

Q_DECLARE_METATYPE(Opts)

namespace opts_test {

/// Every value of a tree as "path=value", in tree order (values of a level,
/// then its children), so two trees can be compared as text.
inline void appendEntries(const Opts& opts, const QString& prefix, QStringList* out)
{
    for (const auto& entry : opts.values().entries())
        out->append(prefix + entry.key + QLatin1Char('=') + entry.value);
    for (const auto& entry : opts.children().map().entries())
        appendEntries(*entry.value, prefix + entry.key + QLatin1Char('/'), out);
}

inline QStringList entriesOf(const Opts& opts)
{
    QStringList out;
    appendEntries(opts, QString(), &out);
    return out;
}

inline QStringList sortedEntriesOf(const Opts& opts)
{
    QStringList out = entriesOf(opts);
    std::sort(out.begin(), out.end());
    return out;
}

/// A tree from "path=value" lines, each stored with putString.
inline Opts treeOf(const QStringList& lines)
{
    Opts opts;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        opts.putString(line.left(equals), line.mid(equals + 1));
    }
    return opts;
}

/// Collects the critical lines logged while it lives; other messages go on to
/// the previous handler.
class CriticalLines
{
public:
    CriticalLines()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&CriticalLines::handle);
    }
    ~CriticalLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    CriticalLines(const CriticalLines&) = delete;
    CriticalLines& operator=(const CriticalLines&) = delete;

    const QStringList& lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg && s_current) {
            s_current->m_lines.append(message);
            return;
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    static inline CriticalLines* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

} // namespace opts_test
