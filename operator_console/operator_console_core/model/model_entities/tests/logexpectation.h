#pragma once

#include "test_support/messagecounter.h"

#include <QString>
#include <QTest>

#include <optional>

// Expects one log line of the given type and text, or, for an empty text,
// that nothing is logged at all (checked through unexpectedCount()).
class LogExpectation
{
public:
    LogExpectation(QtMsgType type, const QString& text)
    {
        if (text.isEmpty())
            m_counter.emplace();
        else
            QTest::ignoreMessage(type, qPrintable(text));
    }

    int unexpectedCount() const { return m_counter ? m_counter->count() : 0; }

private:
    std::optional<MessageCounter> m_counter;
};
