#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records the log messages emitted while it lives, instead of printing them, so
// a test can check the level and text of what the code logged, that nothing was
// logged at all (QTest::ignoreMessage only proves that something is), and that a
// secret never reached the log.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString text;
    };

    LogCapture()
    {
        lines().clear();
        m_previousHandler = qInstallMessageHandler(&LogCapture::record);
    }
    ~LogCapture() { qInstallMessageHandler(m_previousHandler); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<Line>& all() const { return lines(); }
    int count() const { return int(lines().size()); }

    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const Line& line : lines()) {
            if (line.type == type)
                result.append(line.text);
        }
        return result;
    }

    bool anyLineContains(const QString& text) const
    {
        for (const Line& line : lines()) {
            if (line.text.contains(text))
                return true;
        }
        return false;
    }

private:
    static QList<Line>& lines()
    {
        static QList<Line> captured;
        return captured;
    }

    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) { lines().append(Line { type, text }); }

    QtMessageHandler m_previousHandler = nullptr;
};
