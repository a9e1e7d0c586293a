#pragma once

#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include <QImage>

class SvgIcon;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageItem;
class TextMessageWidgets;

/// The transcript's right-click menu, built from what lies under the pointer
/// when it opens: the message's copy, canned-response, edit and delete
/// commands, the image's and the link's commands, and the commands for the
/// whole transcript. The values the actions work on are taken at once.
class TextMessageWidgetsContextMenu : public MMenu
{
    Q_OBJECT

public:
    TextMessageWidgetsContextMenu(qint64 roomId, ViewContext* viewContext, TextMessageWidgets* textMessageWidgets);

private:
    void addTextMessageSpecificActions();
    MAction* copyMessageTextAction(const QString& text);
    MAction* copyMessageSelectionAction(const QString& selection);
    MAction* messageToCannedResponseAction(const TextMessageItem& item);
    MAction* copyImageAction(const QImage& image);
    MAction* saveImageAction(const QImage& image);
    MAction* copyLinkAction(const QString& address);
    MAction* openLinkAction(const QString& address);
    MAction* copyChatTextAction();
    MAction* copySelectionAction();
    MAction* newAction(const SvgIcon& icon, const QString& text, const char* objectName);

    TextMessageWidgets* m_textMessageWidgets; // Not owned: the parent.
    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
};

} // namespace text_message_pane_impl
