#pragma once

#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/widgetinput.h"
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessagewidgetscontextmenu.h"
#include "transcriptfixture.h"
#include "view_context/tests/fakeactionsets.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>

#include <memory>

// A transcript in a shown main window with its action set, where editing and
// deleting own messages are allowed, and the menus a right click opens.
namespace transcript_test {

struct MenuFixture : TranscriptFixture
{
    explicit MenuFixture(const QString& profileName)
        : TranscriptFixture(profileName)
        , window(std::make_unique<QMainWindow>())
        , windowActions(new view_context_test::FakeMainWindowActions(window.get()))
    {
        model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
        window->resize(700, 500);
        window->setCentralWidget(new QWidget(window.get()));
        context->setMainWindow(window.get());
        context->setMainWindowActions(windowActions);
        window->show();
    }

    ~MenuFixture()
    {
        // Confirmation panels are the application's, not the window's.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<ToolWidget*>(widget) != nullptr)
                widget->deleteLater();
        }
        widget_input::deliverDeferredDeletes();
    }

    text_message_pane_impl::TextMessageWidget* widgetOf(qint64 textMessageId) const
    {
        for (text_message_pane_impl::TextMessageWidget* widget : widgets()) {
            if (widget->item().textMessageId == textMessageId)
                return widget;
        }
        return nullptr;
    }

    /// The middle of the message's text, in the column.
    QPoint textOf(qint64 textMessageId) const
    {
        const QWidget* content = widgetOf(textMessageId)->contentWidget();
        return content->mapTo(column(), content->rect().center());
    }

    /// The menu a right click at that point of the column opens.
    std::unique_ptr<text_message_pane_impl::TextMessageWidgetsContextMenu> menuAt(const QPoint& inColumn) const
    {
        QCursor::setPos(column()->mapToGlobal(inColumn));
        return std::make_unique<text_message_pane_impl::TextMessageWidgetsContextMenu>(RoomId, context.get(), column());
    }

    static QStringList names(const QWidget* menu)
    {
        QStringList result;
        for (const QAction* action : menu->actions())
            result.append(action->objectName());
        return result;
    }

    static QAction* action(const QWidget* menu, const QString& name)
    {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == name)
                return action;
        }
        return nullptr;
    }

    /// "DELETE_MESSAGE room|message" commands sent so far.
    QStringList deletions() const { return network->sent().filter(QStringLiteral("DELETE_MESSAGE ")); }

    std::unique_ptr<QMainWindow> window;
    view_context_test::FakeMainWindowActions* windowActions; // Owned by the window.
};

/// The open delete confirmation of that profile and message; null when there is none.
inline text_message_pane_impl::TextMessageDeleteConfirmDialog* deleteConfirmation(const Profile* profile, qint64 textMessageId)
{
    const ToolWidget* panel = ToolWidget::find(ToolWidgetKey(
        QStringLiteral("void text_message_pane_impl::MyOperatorTextMessageDeleteAction"), profile->profileName(), textMessageId));
    if (panel == nullptr)
        return nullptr;
    return panel->findChild<text_message_pane_impl::TextMessageDeleteConfirmDialog*>();
}

inline QList<text_message_pane_impl::TextMessageDeleteConfirmDialog*> openDeleteConfirmations()
{
    QList<text_message_pane_impl::TextMessageDeleteConfirmDialog*> result;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<text_message_pane_impl::TextMessageDeleteConfirmDialog*>(widget))
            result.append(dialog);
    }
    return result;
}

} // namespace transcript_test
