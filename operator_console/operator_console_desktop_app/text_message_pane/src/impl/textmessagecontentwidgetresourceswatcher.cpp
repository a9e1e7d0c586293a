/*
 * Keeps the image resources of one content widget's document in step with its text, the room's
 * preview setting and finished downloads. Three signals lead here: a change of the document's
 * contents, a change of the room's preview relations, and a loaded web resource. Each handler
 * picks the image fragments it concerns and hands them to updateResources, which asks fetchImage
 * for the picture each address should show now and stores it in the document under that address.
 * No state is kept about single images: the fragments are collected from the document anew each
 * time, and the bytes stay with the cache.
 */
#include "text_message_pane/src/impl/textmessagecontentwidgetresourceswatcher.h"

#include "network_core/network.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "text_message_pane/src/impl/htmlanchor.h"
#include "text_message_pane/src/impl/resources.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "view_context/roomtoimagepreviewrelations.h"
#include "view_context/viewcontext.h"
#include "web_resource_cache/webresourcecache.h"

#include <QTextBlock>
#include <QTextDocument>

namespace text_message_pane_impl {

namespace {

// The image's address, which is also the name of its resource in the document.
QUrl imageUrl(const QTextFragment& fragment)
{
    return QUrl(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
}

} // namespace

// The content widget must already have its view context and document, since both are used here. It
// is also the QObject parent, so the watcher goes with it.
TextMessageContentWidgetResourcesWatcher::TextMessageContentWidgetResourcesWatcher(TextMessageContentWidget* contentWidget)
    : QObject(contentWidget)
    , m_contentWidget(contentWidget)
    , m_webResourceCache(WebResourceCache::createImpl(contentWidget->viewContext()->network->networkAccessManager(), this))
{
    connect(contentWidget->viewContext(), &ViewContext::roomToImagePreviewRelationsChanged, this,
        &TextMessageContentWidgetResourcesWatcher::onRoomToImagePreviewRelationsChanged);
    connect(contentWidget->document(), &QTextDocument::contentsChange, this,
        &TextMessageContentWidgetResourcesWatcher::onTextMessageDocumentContentsChanged);
    connect(m_webResourceCache, &WebResourceCache::webResourceLoaded, this,
        &TextMessageContentWidgetResourcesWatcher::onImageFromWebResourceLoaded);
}

QList<QTextFragment> TextMessageContentWidgetResourcesWatcher::imageTextFragments(const QTextDocument* document)
{
    QList<QTextFragment> fragments;
    if (document->isEmpty())
        return fragments;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                fragments.append(fragment);
        }
    }
    return fragments;
}

void TextMessageContentWidgetResourcesWatcher::onTextMessageDocumentContentsChanged(int position, int charsRemoved, int charsAdded)
{
    const QList<QTextFragment> fragments = imageTextFragments(m_contentWidget->document());
    if (fragments.isEmpty())
        return;
    // The range covers the longer of the old and new text, both ends included. With position 10,
    // nothing removed and 5 added, end is 15: an image at 12 is touched, and so is one that starts
    // at 15 or ends at 10, right beside the change.
    const int end = position + std::max(charsRemoved, charsAdded);
    const auto within = [position, end](int at) { return at >= position && at <= end; };
    QList<QTextFragment> touched;
    for (const QTextFragment& fragment : fragments) {
        if (within(fragment.position()) || within(fragment.position() + fragment.length()))
            touched.append(fragment);
    }
    updateResources(touched);
}

void TextMessageContentWidgetResourcesWatcher::onRoomToImagePreviewRelationsChanged(qint64 roomId)
{
    if (m_contentWidget->item().hasDownloadLinks && roomId == m_contentWidget->roomId())
        updateResources(imageTextFragments(m_contentWidget->document()));
}

void TextMessageContentWidgetResourcesWatcher::onImageFromWebResourceLoaded(
    const QUrl& resourceUrl, const QByteArray& resourceData, const QList<QObject*>& resourceNeedies)
{
    // The cache already holds the bytes; fetchImage takes them from there.
    Q_UNUSED(resourceData)
    Q_UNUSED(resourceNeedies)
    QList<QTextFragment> loaded;
    // Several fragments may show the same address, so the search goes on after the first match.
    for (const QTextFragment& fragment : imageTextFragments(m_contentWidget->document())) {
        const QUrl url = imageUrl(fragment);
        if (url.isValid() && url == resourceUrl)
            loaded.append(fragment);
    }
    updateResources(loaded);
}

void TextMessageContentWidgetResourcesWatcher::updateResources(const QList<QTextFragment>& fragments)
{
    if (fragments.isEmpty())
        return;
    QTextDocument* document = m_contentWidget->document();
    for (const QTextFragment& fragment : fragments) {
        const QUrl url = imageUrl(fragment);
        // A null image is stored too: it takes the place of an earlier picture under the same
        // address, which is how pictures go when previews are switched off.
        if (url.isValid())
            document->addResource(QTextDocument::ImageResource, url, fetchImage(url));
    }
    m_contentWidget->updateDocument();
    m_contentWidget->update();
}

QImage TextMessageContentWidgetResourcesWatcher::fetchImage(const QUrl& url)
{
    ViewContext* viewContext = m_contentWidget->viewContext();
    // This and the server check come before the cache is asked, so an address that fails either
    // one never reaches it.
    if (!viewContext->roomToImagePreviewRelations->showImagePreviewByRoomId(m_contentWidget->roomId()))
        return QImage();
    // Nothing is fetched from a host the message names but the chat server.
    if (!HtmlAnchor::isOnServer(url, viewContext->network->fileTransferRequestTemplate().url()))
        return QImage();
    const QByteArray bytes = m_webResourceCache->fetchWebResource(url, this);
    // Tests for null, not for empty: bytes that are present but cannot be decoded give a null
    // image here and do not fall through to the placeholder.
    if (!bytes.isNull())
        return QImage::fromData(bytes);
    if (m_contentWidget->item().hasDownloadLinks) {
        const QSize size = DpiInfo(m_contentWidget).dipToLogical(PreviewImageSize);
        return Resources::instance().imagePreview.toImage(size, Qt::IgnoreAspectRatio);
    }
    return QImage();
}

} // namespace text_message_pane_impl
