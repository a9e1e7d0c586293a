#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>

class NetworkDiagnostics;
class QLabel;
class QTextBrowser;

namespace network_gui_impl {

/// The chat webs that the dispatch named good (the selected one in bold) and bad.
class ChatWebIdsView : public QGroupBox
{
public:
    ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    void updateControls();
    QLabel* label() const { return m_label; }

    /// The label's rich text; the ids come from the dispatch and are escaped.
    /// On a dark palette the colours are lightened to stay readable.
    static QString html(const QString& selectedChatWebId, const QStringList& goodChatWebIds, const QStringList& badChatWebIds, bool dark,
        const QColor& window);

private:
    NetworkDiagnostics* m_diagnostics; // Not owned.
    QLabel* m_label; // Owned (child).
};

/// The requests still in flight, one per line; the box grows with the list.
class InProgressNetworkRepliesView : public QGroupBox
{
public:
    InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics, QWidget* parent);

    void updateControls();
    QTextBrowser* browser() const { return m_browser; }

private:
    NetworkDiagnostics* m_diagnostics; // Not owned.
    QTextBrowser* m_browser; // Owned (child).
    QString m_html; // What the browser shows.
    bool m_filled = false;
};

/// The seconds until the next dispatch poll, bad chat web probe and chat web selection.
class TimeoutsView : public QGroupBox
{
public:
    TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    void updateControls();
    QLabel* label() const { return m_label; }

private:
    NetworkDiagnostics* m_diagnostics; // Not owned.
    QLabel* m_label; // Owned (child).
};

} // namespace network_gui_impl
