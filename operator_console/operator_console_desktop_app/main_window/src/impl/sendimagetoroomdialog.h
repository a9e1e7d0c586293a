#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class CentralWidget;
class MButton;
class QLabel;
class ToolWidgetKey;

namespace main_window_impl {

class MainWindowImpl;

/// Previews an image for a room and sends it as a PNG file through the
/// window's files transfer, or copies it to the clipboard.
class SendImageToRoomDialog : public QWidget
{
public:
    SendImageToRoomDialog(qint64 roomId, const QImage& image, MainWindowImpl* mainWindow);
    ~SendImageToRoomDialog() override;

    /// The panel of a profile's image: its own, so that an open options or
    /// invitation panel does not swallow the image.
    static ToolWidgetKey panelKey(const QString& profileName);

    /// Where Send writes the file; by default the console's private
    /// temporary folder.
    void setTempDirPath(const QString& path) { m_tempDirPath = path; }

    MButton* sendButton() const { return m_sendButton; }
    MButton* copyImageToClipboardButton() const { return m_copyButton; }
    MButton* closeButton() const { return m_closeButton; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* createImageLabel();
    void adjust();
    void onSendButtonClicked();
    void onCopyImageToClipboardButtonClicked();
    /// The PNG written to the temporary folder, or an empty path.
    QString writeTempFile() const;

    MainWindowImpl* m_mainWindow; // Not owned: the parent.
    QPointer<CentralWidget> m_centralWidget; // Not owned: the window's.
    const qint64 m_roomId;
    const QImage m_image;
    QString m_tempDirPath;
    MButton* m_sendButton; // Owned (child).
    MButton* m_copyButton; // Owned (child).
    MButton* m_closeButton; // Owned (child).
};

} // namespace main_window_impl
