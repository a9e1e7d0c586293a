#pragma once

#include <QByteArray>
#include <QObject>

class SingleApplicationInstanceGuardImpl;

/// One console per user: a later start hands its message to the first
/// instance, which announces it one event-loop turn later.
class SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationInstanceGuard(QObject* parent = nullptr);

    /// The process-wide guard, created on first use; its role is decided then.
    static SingleApplicationInstanceGuard* global();

    bool isSecondary() const;
    void sendMessage(const QByteArray& message);

Q_SIGNALS:
    void messageFromSecondary(QByteArray message);

private Q_SLOTS:
    void emitMessageFromSecondary(const QByteArray& message);

private:
    SingleApplicationInstanceGuardImpl* m_impl; // Owned (child).
};
