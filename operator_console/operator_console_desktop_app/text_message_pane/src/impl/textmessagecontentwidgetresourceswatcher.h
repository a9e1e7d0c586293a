#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTextFragment>
#include <QUrl>

class QTextDocument;
class WebResourceCache;

namespace text_message_pane_impl {

class TextMessageContentWidget;

/// Gives the images of a file line their pictures: a placeholder while the
/// download runs, then the decoded picture; nothing while the room's image
/// previews are off. Each image is downloaded once per content widget.
class TextMessageContentWidgetResourcesWatcher : public QObject
{
    Q_OBJECT

public:
    /// The placeholder's size in dip.
    static constexpr QSize PreviewImageSize { 245, 140 };

    /// Made before the widget's document is first filled, so that the first
    /// filling reaches it as a contents change.
    explicit TextMessageContentWidgetResourcesWatcher(TextMessageContentWidget* contentWidget);

    /// The fragments that show an image, in document order.
    static QList<QTextFragment> imageTextFragments(const QTextDocument* document);

    /// What the document shows for that image now: the downloaded picture
    /// (null when it does not decode), the placeholder while it is on its way
    /// or after its download failed, null while previews are off.
    QImage fetchImage(const QUrl& url);
    void updateResources(const QList<QTextFragment>& fragments);

public Q_SLOTS:
    void onRoomToImagePreviewRelationsChanged(qint64 roomId);
    void onTextMessageDocumentContentsChanged(int position, int charsRemoved, int charsAdded);
    void onImageFromWebResourceLoaded(const QUrl& resourceUrl, const QByteArray& resourceData, const QList<QObject*>& resourceNeedies);

private:
    TextMessageContentWidget* m_contentWidget; // Not owned: the parent.
    WebResourceCache* m_webResourceCache; // Owned (child).
};

} // namespace text_message_pane_impl
