#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects the log messages emitted while it lives (and keeps them off the
// test output), so a test can check their texts and that no secret leaks.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    MessageCapture()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QList<Message>& messages() const { return s_messages; }

    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const Message& message : s_messages) {
            if (message.type == type)
                result << message.text;
        }
        return result;
    }

    bool anyContains(const QString& needle) const
    {
        for (const Message& message : s_messages) {
            if (message.text.contains(needle))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) { s_messages.append({ type, text }); }

    static inline QList<Message> s_messages;
    QtMessageHandler m_previous = nullptr;
};
