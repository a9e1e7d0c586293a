#pragma once

#include <QString>

class TextMessage;
class ViewContext;

namespace text_message_pane_impl {

/// Opens every system line.
extern const QString SystemMessageEmoticon;
/// Opens every file line.
extern const QString FileMessageEmoticon;
extern const QString DoubleHtmlSpace;

/// What one bubble shows of a message: who wrote it, which name and times to
/// show and which text to render in which format. System messages that
/// announce uploaded files become file lines of the uploader.
class TextMessageItem
{
public:
    enum class AuthorType : int
    {
        System = 0,
        Operator = 1,
        Visitor = 2,
    };

    enum class ContentFormat : int
    {
        PlainText = 1,
        Html = 2,
    };

    static TextMessageItem createFrom(ViewContext* viewContext, const TextMessage& message);
    /// The null item when the room or the message is gone.
    static TextMessageItem createFrom(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

    /// Nickname, blank, left-to-right isolate and the creation time; empty for the null item.
    QString caption() const;
    /// caption() with the nickname as shown: shortened, say.
    QString captionWithNickname(const QString& shownNickname) const;
    /// The blank, the isolate and the time that end the caption.
    QString captionTime() const;

    static QString simplify(const QString& text);
    /// The local time of day of the milliseconds, in the system's short format.
    static QString formatTime(qint64 utcMillis);

    bool isNull = true;
    qint64 textMessageId = 0;
    qint64 authorSessionId = 0;
    qint64 authorId = 0;
    AuthorType authorType = AuthorType::System;
    QString nickname;
    /// 0 only in the null item.
    int contentFormat = 0;
    /// The text as shown: controls as codes, bounded (see OutsideText::multiLine()).
    QString content;
    /// A message's text as the server sent it, for copying with its line ends
    /// made single (simplify()); empty for a system line.
    QString wholeText;
    QString translatedContent;
    bool hasDownloadLinks = false;
    qint64 createdTime = 0;
    /// 0 when the message was never edited.
    qint64 editedTime = 0;
};

} // namespace text_message_pane_impl
