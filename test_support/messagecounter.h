#pragma once

#include <QtGlobal>

// Counts the log messages emitted while it lives, for checks that something
// is NOT logged (QTest::ignoreMessage only proves that something is).
class MessageCounter
{
public:
    MessageCounter()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(&MessageCounter::handle);
    }
    ~MessageCounter() { qInstallMessageHandler(m_previous); }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }

    static inline int s_count = 0;
    QtMessageHandler m_previous = nullptr;
};
