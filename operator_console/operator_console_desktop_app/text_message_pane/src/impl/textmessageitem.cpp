#include "text_message_pane/src/impl/textmessageitem.h"

#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/textmessage.h"
#include "network_core/network.h"
#include "qtaux_core_base/outsidetext.h"
#include "text_message_pane/src/impl/htmlutil.h"
#include "view_context/viewcontext.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace text_message_pane_impl {

const QString SystemMessageEmoticon = QString(QChar(0x2139));
const QString FileMessageEmoticon = QString(QChar(0x2B07));
const QString DoubleHtmlSpace = QStringLiteral("&nbsp;&nbsp;");
const QString DownloadLinkSeparator = QStringLiteral(", ");

namespace {

TextMessageItem::AuthorType authorTypeOf(const TextMessageType& type)
{
    switch (type.m_value) {
    case TextMessageType::OperatorMessage:
        return TextMessageItem::AuthorType::Operator;
    case TextMessageType::VisitorMessage:
        return TextMessageItem::AuthorType::Visitor;
    case TextMessageType::SystemMessage:
        break;
    }
    return TextMessageItem::AuthorType::System;
}

} // namespace

TextMessageItem TextMessageItem::createFrom(ViewContext* viewContext, const TextMessage& message)
{
    TextMessageItem item;
    if (message.m_isNull)
        return item;
    item.isNull = false;
    item.authorType = authorTypeOf(message.m_textMessageType);
    const bool isSystem = item.authorType == AuthorType::System;
    item.contentFormat = int(isSystem ? ContentFormat::Html : ContentFormat::PlainText);
    // The server's markup is read only as far as a line of it can be shown.
    QString text = isSystem ? OutsideText::bounded(message.m_text) : message.m_text;
    if (isSystem) {
        const HtmlAnchorList anchors = HtmlUtil::extractHtmlAnchors(text);
        if (!anchors.downloadLinks().isEmpty()) {
            // Only the anchors survive, rebuilt from their escaped parts.
            text = FileMessageEmoticon + DoubleHtmlSpace;
            // One link per file: side by side, two names would read as one.
            QStringList links;
            for (const HtmlAnchor& anchor : anchors) {
                if (anchor.isDownloadLink())
                    links.append(anchor.toAnchorHtml());
            }
            text += links.join(DownloadLinkSeparator);
            // A picture shows only from the chat server itself; any other address stays a link.
            const QUrl chatServer = viewContext->network->fileTransferRequestTemplate().url();
            for (const HtmlAnchor& anchor : anchors) {
                if (anchor.isImage() && HtmlAnchor::isOnServer(QUrl(anchor.href), chatServer))
                    text += HtmlUtil::wrapImgInBlock(anchor.toImageHtml());
            }
            const Model* model = viewContext->model;
            const bool byOperator = model->operatorPool->findOperatorByOperatorNumber(message.m_authorId) != nullptr
                || message.m_authorId == model->m_myOperatorNumber;
            item.authorType = byOperator ? AuthorType::Operator : AuthorType::Visitor;
            item.hasDownloadLinks = true;
        } else {
            // Every anchor ends up as its visible text. The server's HTML is
            // decoded once, here; the line is then rendered as HTML, so the
            // text is escaped: a name typed as "&lt;b&gt;" must not become markup.
            QString visible = HtmlUtil::htmlToPlainText(anchors.escapeAnchors(text));
            for (const HtmlAnchor& anchor : anchors)
                visible.replace(anchor.placeholder, anchor.text);
            // The server's words in an isolate of their own, after the console's time.
            text = SystemMessageEmoticon + QLatin1Char(' ') + formatTime(message.m_createdUtcMillis) + DoubleHtmlSpace
                + OutsideText::isolatedHtml(OutsideText::multiLine(visible));
        }
        item.content = simplify(text);
    } else {
        item.content = OutsideText::multiLine(message.m_text);
        // Shared, not copied: it may be a million characters, read only when copied.
        item.wholeText = message.m_text;
    }
    item.translatedContent = OutsideText::multiLine(message.m_translatedText);
    item.textMessageId = message.m_textMessageId;
    item.authorSessionId = message.m_authorSessionId;
    item.authorId = message.m_authorId;
    item.nickname = message.m_nickName;
    item.createdTime = message.m_createdUtcMillis;
    item.editedTime = message.m_updatedUtcMillis;
    return item;
}

TextMessageItem TextMessageItem::createFrom(ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
{
    const Room* room = viewContext->model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr)
        return TextMessageItem();
    return createFrom(viewContext, room->textMessagePool->findTextMessageByTextMessageId(textMessageId));
}

QString TextMessageItem::caption() const
{
    if (isNull)
        return QString();
    return captionWithNickname(OutsideText::singleLine(nickname));
}

QString TextMessageItem::captionWithNickname(const QString& shownNickname) const
{
    return OutsideText::isolated(shownNickname) + captionTime();
}

QString TextMessageItem::captionTime() const
{
    return QLatin1Char(' ') + QChar(0x2066) + formatTime(createdTime);
}

QString TextMessageItem::simplify(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString TextMessageItem::formatTime(qint64 utcMillis)
{
    return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(utcMillis).time(), QLocale::ShortFormat);
}

} // namespace text_message_pane_impl
