#pragma once

#include "config/eventconfig.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QTextBrowser;
class QUrl;
class QVBoxLayout;
class ViewContext;

namespace corner_notifications_impl {

/// The base of every corner notification: a small always-on-top tool window
/// that never takes the focus, with an icon, an HTML text cut to fit with
/// "...", and a centred row of buttons. It hands itself to the notification
/// area on the next event-loop turn, once the kind has filled it.
class NotificationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationWidget(ViewContext* viewContext);

    /// The settings of the event the notification reports.
    virtual EventConfig eventConfig() const = 0;

    /// Plain text escaped, with its addresses made links.
    static QString toHtml(const QString& text);
    /// The hidden parent of every notification, so that none belongs to a main window.
    static QWidget* globalParentWidget();

    /// One of the component's icons as the notifications draw it, for this widget's screen.
    QImage iconImage(int icon) const;
    const QString& html() const { return m_html; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }

public Q_SLOTS:
    void onAnchorClicked(const QUrl& url);
    void putToNotificationArea();
    void onWindowRaisedToForeground();
    /// Deleted later and never shown from now on, as when its subject is
    /// missing or its facade has gone.
    void discard();

protected:
    void setIcon(const QImage& image);
    void setHtml(const QString& html);
    void addButton(QAbstractButton* button);
    void fade();
    void raiseMainWindow() const;

    /// The text is cut again whenever the browser's laid-out size changes.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Links take the colour of the current palette.
    void changeEvent(QEvent* event) override;

    ViewContext* m_viewContext; // Not owned.

private:
    void showHtml();
    void colorLinks();
    void elideTextIfNeed();

    QLabel* m_iconLabel; // Owned (child).
    QTextBrowser* m_textBrowser; // Owned (child).
    QVBoxLayout* m_mainLayout; // Owned (child).
    QHBoxLayout* m_buttonsLayout; // Owned (child).
    QString m_html;
    bool m_isDiscarded = false;
};

} // namespace corner_notifications_impl
