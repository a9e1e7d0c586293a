#pragma once

#include "room_details_view/roomdetailsview.h"

#include "model_entities/geolocationinfo.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QObject>
#include <functional>

class MButton;
class QAction;
class QTextBrowser;
class QTextEdit;
class QUrl;
class Room;

namespace room_details_dialog {

/// The page's commands: copying and saving the details, selecting and
/// copying text.
class Actions : public QObject
{
    Q_OBJECT

public:
    /// Asks where to save: the parent, caption, suggested path and filter; an empty answer cancels.
    using SaveFileNameChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    Actions(ViewContext* viewContext, QTextBrowser* browser);

    /// The save dialog; tests answer in its place. An empty chooser restores the file dialog.
    static void setSaveFileNameChooser(const SaveFileNameChooser& chooser);

    /// The suggested file name: the date, the room's name and its operators,
    /// with "/", "\" and control characters made "_" so it stays one name.
    QString getDefaultNameForFile(Room* room) const;
    void saveAsClicked();

    QAction* copyRoomDetailsAction;
    QAction* saveAsAction;
    QAction* selectAllAction;
    QAction* copySelectedTextAction;

private:
    void createActions();
    void connectActions();
    void carryOut(QAction* action);

    ViewContext* m_viewContext; // Not owned.
    QTextEdit* m_browser; // Not owned: the parent.
};

/// The page's context menu.
class RoomDetailsDialogContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    RoomDetailsDialogContextMenu(Actions* actions, QTextBrowser* browser);
};

/// The room details page: the document of the current room, regenerated
/// when the room, the palette or the people in it change, and kept as it was
/// once the visitor has left until the room changes.
class RoomDetailsDialogImpl : public RoomDetailsView
{
    Q_OBJECT

public:
    RoomDetailsDialogImpl(ViewContext* viewContext, VisibleArea visibleArea, QWidget* parent);

    QTextBrowser* browser() const { return m_browser; }
    Actions* actions() const { return m_actions; }
    const QString& html() const { return m_html; }
    VisibleArea visibleArea() const { return m_visibleArea; }

public Q_SLOTS:
    void onShowContextMenu(const QPoint& pos);
    void onUrlClicked(const QUrl& url);
    void updateHtmlView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString generateHtml();

    ViewContext* m_viewContext; // Not owned.
    Actions* m_actions; // Owned through the browser.
    VisibleArea m_visibleArea;
    bool m_wasVisitorInTalkers = false;
    qint64 m_lastRoomId = -1;
    QString m_html;
    GeoLocationInfo m_location;
    QTextBrowser* m_browser; // Owned (child).
    MButton* m_saveAsButton; // Owned (child).
    MButton* m_copyButton; // Owned (child).
};

} // namespace room_details_dialog
