#pragma once

#include "info_pane/infopane.h"
#include "input_pane/inputpane.h"
#include "intro_page/intropage.h"
#include "text_message_pane/textmessagepane.h"
#include "top_splitter/topsplitter.h"

#include <QPointer>

class ModelEvent;
class ProfileUpdatedEvent;
class QStackedLayout;
class SideBar;
class ViewContext;
struct NetworkEvent;

namespace central_splitter_impl {

class CentralSplitter;
class RoomSplitterStackedWidget;
class WorkspaceSplitter;

/// The central splitter beside the side bar, which it makes and deletes as
/// the view settings say.
class TopSplitterImpl : public TopSplitter
{
    Q_OBJECT

public:
    /// In a narrow window the side bar gives way to the chats down to this
    /// width, and below it down to its own least width.
    static constexpr int ComfortableCentralExtentInDip = 400;
    /// Then the chats give way down to this width: the chat list and the
    /// conversation at their narrowest and some room for the names in the list.
    static constexpr int MinimumCentralExtentInDip = 330;
    /// The narrowest side bar whose captions still wrap whole.
    static constexpr int MinimumSideBarExtentInDip = 150;

    TopSplitterImpl(ViewContext* viewContext, QWidget* parent);

    void insertPlainText(const QString& text) override;
    void focusCurrentInputPane() override;
    void applyViewConfig();

    CentralSplitter* centralSplitter() const { return m_centralSplitter; }
    SideBar* sideBar() const { return m_sideBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onInsertCannedResponseTextRequested(const QString& text);

private:
    ViewContext* m_viewContext; // Not owned.
    CentralSplitter* m_centralSplitter; // Owned (child).
    SideBar* m_sideBar = nullptr; // Owned (child); null while switched off.
};

/// The splitters that keep their main pane's extent in the profile's UI
/// preferences, under a sub-group named after the class.
class SavedExtentSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    static constexpr const char* ExtentKey = "PreferableMasterExtent";

    SavedExtentSplitter(ViewContext* viewContext, const char* subGroup, QWidget* parent);

    void loadUiPrefs(int defaultExtent);
    void saveUiPrefs();

protected:
    ViewContext* m_viewContext; // Not owned.

private:
    const char* m_subGroup;
};

/// The room tabs beside the workspace.
class CentralSplitter : public SavedExtentSplitter
{
    Q_OBJECT

public:
    /// The chat list keeps its width until the conversation beside it is this narrow.
    static constexpr int MinimumWorkspaceExtentInDip = 180;
    static constexpr int MinimumChatListExtentInDip = 120;

    CentralSplitter(ViewContext* viewContext, QWidget* parent);
    ~CentralSplitter() override;

    WorkspaceSplitter* workspaceSplitter() const { return m_workspaceSplitter; }

private:
    QWidget* m_leftPane; // Owned (child).
    WorkspaceSplitter* m_workspaceSplitter; // Owned (child).
};

/// The column of the room tabs.
class LeftPane : public QWidget
{
    Q_OBJECT

public:
    LeftPane(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The intro page or the rooms above, and the split mode's info pane below
/// while signed in.
class WorkspaceSplitter : public SavedExtentSplitter
{
    Q_OBJECT

public:
    /// In split mode the chat keeps this height above the info pane: its
    /// transcript at the least the room splitter leaves it and a small input pane.
    static constexpr int MinimumRoomExtentInDip = 200;

    WorkspaceSplitter(ViewContext* viewContext, QWidget* parent);
    ~WorkspaceSplitter() override;

    void ensureWidgets();
    void insertPlainText(const QString& text);
    void focusCurrentInputPane();

    IntroPage* introPage() const { return m_introPage; }
    RoomSplitterStackedWidget* roomStack() const { return m_roomStack; }
    InfoPane* infoPane() const { return m_infoPane; }

private Q_SLOTS:
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    QPointer<IntroPage> m_introPage; // Owned (child).
    QPointer<RoomSplitterStackedWidget> m_roomStack; // Owned (child).
    QPointer<InfoPane> m_infoPane; // Owned (child).
};

class RoomSplitter;

/// One room splitter per room, the current room's shown.
class RoomSplitterStackedWidget : public QWidget
{
    Q_OBJECT

public:
    RoomSplitterStackedWidget(ViewContext* viewContext, QWidget* parent);

    void insertInputPlainText(const QString& text);
    void focusCurrentInputPane();

    QStackedLayout* stackedLayout() const { return m_layout; }
    RoomSplitter* findRoomSplitter(qint64 roomId) const;

private Q_SLOTS:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void onModelEvent(const ModelEvent& event);

private:
    void initRooms();
    /// The current splitter when it shows the current room, else null after logging why.
    RoomSplitter* checkedCurrentRoomSplitter(const char* noCurrentRoomText) const;

    ViewContext* m_viewContext; // Not owned.
    QStackedLayout* m_layout; // Owned (child).
};

/// A room's transcript above its input pane.
class RoomSplitter : public SavedExtentSplitter
{
    Q_OBJECT

public:
    static constexpr int DefaultInputPaneExtent = 192;
    /// The input pane gives way to the transcript down to this height (split
    /// mode's short chat), so the conversation stays readable.
    static constexpr int MinimumTranscriptExtentInDip = 120;

    RoomSplitter(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~RoomSplitter() override;

    qint64 roomId() const { return m_roomId; }
    InputPane* inputPane() const { return m_inputPane; }

private:
    const qint64 m_roomId;
    QPointer<TextMessagePane> m_textMessagePane; // Owned (child).
    QPointer<InputPane> m_inputPane; // Owned (child).
};

} // namespace central_splitter_impl
