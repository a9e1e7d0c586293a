#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

// Records the log messages emitted while it lives, instead of printing them, so
// a test can check the level and text of what the code logged, that nothing was
// logged at all (QTest::ignoreMessage only proves that something is), and that a
// secret never reached the log. Other threads may log while it records.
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
        QMutexLocker locker(&lock());
        lines().clear();
        m_previousHandler = qInstallMessageHandler(&LogCapture::record);
    }
    ~LogCapture() { qInstallMessageHandler(m_previousHandler); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Line> all() const
    {
        QMutexLocker locker(&lock());
        return lines();
    }
    int count() const
    {
        QMutexLocker locker(&lock());
        return int(lines().size());
    }

    QStringList texts(QtMsgType type) const
    {
        QMutexLocker locker(&lock());
        QStringList result;
        for (const Line& line : lines()) {
            if (line.type == type)
                result.append(line.text);
        }
        return result;
    }

    int countLinesContaining(const QString& text) const
    {
        QMutexLocker locker(&lock());
        return int(std::count_if(lines().cbegin(), lines().cend(), [&text](const Line& line) { return line.text.contains(text); }));
    }

    bool anyLineContains(const QString& text) const
    {
        QMutexLocker locker(&lock());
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

    static QMutex& lock()
    {
        static QMutex mutex;
        return mutex;
    }

    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker locker(&lock());
        lines().append(Line { type, text });
    }

    QtMessageHandler m_previousHandler = nullptr;
};
