#pragma once

#include "main_window/mainwindow.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

class AccessRestrictionsDialog;
class CannedResponsesDialog;
class FilesTransferDialog;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;
class RoomActions;
class TopSplitter;

namespace main_window_impl {

/// The main window: builds the profile's actions, watchers and views, answers
/// the view context's requests and ends through the gentle deletion.
class MainWindowImpl : public MainWindow
{
    Q_OBJECT

public:
    /// The least size at which every pane shows whole: the rail with all its
    /// usual buttons, the chat list, the conversation and the side bar each at
    /// its narrowest (720 x 524 pixels at the usual 4/3 pixels per dip).
    static constexpr QSize MinimumSizeInDip { 540, 393 };

    explicit MainWindowImpl(ViewContext* viewContext);
    ~MainWindowImpl() override;

    ViewContext* viewContext() const override { return m_viewContext; }
    void startGentleDeletion() override;

    FilesTransferDialog* filesTransferDialog() const;
    /// Made again when it was closed.
    CannedResponsesDialog* cannedResponsesDialog();
    /// Made on the first request, and again when it was closed.
    AccessRestrictionsDialog* accessRestrictionsDialog();

Q_SIGNALS:
    void signalShowHide(bool show);

public Q_SLOTS:
    void onModelEvent(const ModelEvent& event);
    void onCannedResponseItemActionPerformed();
    void onInsertCannedResponseTextRequested(QString text);
    void chooseAndInviteOperatorInRoom(qint64 roomId);
    void sendFilesToRoom(qint64 roomId, QList<QString> filesList);
    void sendImageToRoom(qint64 roomId, QImage image);
    void onCreateRoomActionsRequested(qint64 roomId, RoomActions** out);
    void onShowOptionsWidgetRequested(Profile* profile, QString optionsPageName);
    void onSystemThemeChanged(bool isDarkTheme);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Null before the central widget is set.
    TopSplitter* topSplitter() const;
    /// The least size, taller where the rail shows more than its usual
    /// buttons, so that it never scrolls.
    void updateMinimumSize();
    void showCriticalBox(const QString& title, const QString& text);

    ViewContext* m_viewContext; // Owned (child), once the registry has made it so.
    QPointer<FilesTransferDialog> m_filesTransferDialog; // Owned: a window of its own, deleted with this one.
    QPointer<CannedResponsesDialog> m_cannedResponsesDialog; // Owned: a window of its own, deleted with this one.
    QPointer<AccessRestrictionsDialog> m_accessRestrictionsDialog; // Owned: a window of its own, deleted with this one.
};

} // namespace main_window_impl
