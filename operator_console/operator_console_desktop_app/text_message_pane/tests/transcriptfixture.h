#pragma once

#include "config/regionalconfig.h"
#include "model_entities/textmessage.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QNetworkRequest>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>

// A signed-in profile with one room whose messages the tests post by hand,
// and the room's transcript pane.
namespace transcript_test {

using view_context_test::MyOperatorNumber;

inline QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
using view_context_test::MySessionId;

constexpr qint64 RoomId = 5;
constexpr qint64 ColleagueNumber = 8;
constexpr qint64 ColleagueSessionId = 800;
constexpr qint64 VisitorId = 31;
constexpr qint64 VisitorSessionId = 3100;
/// Where the tests' chat server takes uploads: its pictures are the ones a file line shows.
inline const char* const ChatServerUploads = "https://files.example/file-transfer/upload";

/// Five past two in the afternoon, local time.
inline qint64 baseTime()
{
    return QDateTime(QDate(2024, 5, 6), QTime(14, 5)).toMSecsSinceEpoch();
}

enum class Author
{
    Me,
    Colleague,
    Visitor,
    System,
};

struct TranscriptFixture : view_context_test::ViewContextFixture
{
    explicit TranscriptFixture(const QString& profileName, bool roomLoaded = true)
        : ViewContextFixture(profileName)
    {
        network->fileTransferTemplate = QNetworkRequest(QUrl(QString::fromLatin1(ChatServerUploads)));
        signIn();
        model_fixtures::reportOperators(model->operatorPool,
            { model_fixtures::anOperator(MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySessionId),
                model_fixtures::anOperator(
                    ColleagueNumber, QStringLiteral("Colleague"), OperatorPresenceStatus::Online, ColleagueSessionId) });
        model_fixtures::addRoom(model, RoomId, RoomRelationType::Talker, RoomStatus::Regular, roomLoaded);
    }

    static TextMessage message(qint64 id, Author author, const QString& text, qint64 createdMs = baseTime(), qint64 editedMs = 0,
        const QString& translated = QString(), const QString& nickname = QString())
    {
        qint64 authorId = 0;
        qint64 sessionId = 0;
        TextMessageType::Value type = TextMessageType::OperatorMessage;
        QString name = nickname;
        switch (author) {
        case Author::Me:
            authorId = MyOperatorNumber;
            sessionId = MySessionId;
            name = name.isNull() ? QStringLiteral("Me") : name;
            break;
        case Author::Colleague:
            authorId = ColleagueNumber;
            sessionId = ColleagueSessionId;
            name = name.isNull() ? QStringLiteral("Colleague") : name;
            break;
        case Author::Visitor:
            authorId = VisitorId;
            sessionId = VisitorSessionId;
            type = TextMessageType::VisitorMessage;
            name = name.isNull() ? QStringLiteral("Visitor") : name;
            break;
        case Author::System:
            type = TextMessageType::SystemMessage;
            name = name.isNull() ? QString() : name;
            break;
        }
        return TextMessage(id, RoomId, authorId, createdMs, editedMs, sessionId, name, 0, text, translated, type, 1);
    }

    /// The profile's right-to-left setting, which the open panes follow.
    void useRightToLeft(bool on) const
    {
        RegionalConfig regional = RegionalConfig::getFrom(profile);
        regional.m_bUseRTL = on;
        regional.saveTo(profile);
    }

    TextMessagePool* pool() const { return model->roomPool->findRoomByRoomId(RoomId)->textMessagePool; }
    void post(const TextMessage& textMessage) const { pool()->createTextMessage(textMessage); }

    /// A shown pane of that size.
    text_message_pane_impl::TextMessagePaneImpl* openPane(const QSize& size = QSize(600, 400))
    {
        pane.reset(new text_message_pane_impl::TextMessagePaneImpl(RoomId, context.get(), nullptr));
        pane->resize(size);
        pane->show();
        settle();
        return pane.get();
    }

    /// Lets queued shows, layouts, slices and deletions run. A hidden pane
    /// builds its bubbles once it shows.
    void settle() const
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (pane != nullptr && pane->isVisible())
            QTRY_VERIFY(!column()->isBuilding());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    text_message_pane_impl::TextMessageWidgets* column() const { return pane->scrollArea()->column(); }
    const QList<text_message_pane_impl::TextMessageWidget*>& widgets() const { return column()->widgets(); }
    QScrollBar* scrollBar() const { return pane->scrollArea()->verticalScrollBar(); }

    /// Whether what the window shows, painted piece by piece and copied while
    /// it scrolled, is what a drawing of the whole pane gives.
    bool showsAFreshDrawing() const
    {
        const QImage shown = pane->screen()->grabWindow(pane->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.size() == fresh.size() && shown == fresh;
    }

    /// Empty while the bubbles are stacked as a column stacks them: each shown
    /// under the one before at the column's gap, from the style's top margin,
    /// as wide as the column inside the style's side margins and as high as
    /// it asks; the column as high as they take, or as the view; else what
    /// is not.
    QString stackingProblem() const
    {
        const text_message_pane_impl::TextMessageWidgets* column = this->column();
        const QStyle* style = column->style();
        const int left = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, column);
        const int right = style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, column);
        const int top = style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, column);
        const auto text = [](const QRect& rect) {
            return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        };
        int next = top;
        for (const text_message_pane_impl::TextMessageWidget* widget : widgets()) {
            const QRect placed = column->geometryOf(widget);
            const QRect expected(left, next, column->width() - left - right, widget->sizeHint().height());
            if (placed != expected || !widget->isVisible()) {
                return QStringLiteral("message %1 at %2%3 instead of %4")
                    .arg(widget->item().textMessageId)
                    .arg(text(placed), widget->isVisible() ? QString() : QStringLiteral(" hidden"), text(expected));
            }
            next = placed.bottom() + 1 + column->spacing();
        }
        const int contentHeight = widgets().isEmpty() ? top : next - column->spacing();
        const int view = pane->scrollArea()->viewport()->height();
        if (column->height() != std::max(contentHeight, view))
            return QStringLiteral("column %1 high for %2 of bubbles in a view of %3").arg(column->height()).arg(contentHeight).arg(view);
        if (scrollBar()->maximum() != column->height() - view)
            return QStringLiteral("scroll range to %1 for a column of %2 in a view of %3")
                .arg(scrollBar()->maximum())
                .arg(column->height())
                .arg(view);
        return QString();
    }

    std::unique_ptr<text_message_pane_impl::TextMessagePaneImpl> pane;
};

} // namespace transcript_test
