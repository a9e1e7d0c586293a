#pragma once

#include "left_tool_bar/lefttoolbar.h"
#include "qtaux_core_base/endofturncall.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "view_commons/mydisplaypresencestatus.h"

#include <QImage>
#include <QPointer>
#include <QScrollArea>

class CurrentViewIndex;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;

namespace left_tool_bar_impl {

class LeftToolBarScrollArea;

/// The strip's dark shade of the palette tone, in light and dark mode alike.
QColor stripColor(const QWidget* widget);

class LeftToolBarImpl : public LeftToolBar
{
    Q_OBJECT

public:
    LeftToolBarImpl(ViewContext* viewContext, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void goToNextTab();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateSurface();

    ViewContext* m_viewContext; // Not owned.
    LeftToolBarScrollArea* m_scrollArea; // Owned (child).
};

class LeftToolBarScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent);
};

/// The strip's content; keeps the chosen view over sign-outs.
class InnerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* PrefsGroup = "LeftToolBarImpl";
    static constexpr const char* CurrentViewKey = "CurrentViewIndex";

    InnerWidget(ViewContext* viewContext, QWidget* parent);

    void recreateContent();
    void loadConfig();
    void saveConfig();

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onPresenceStatusChanged(const MyDisplayPresenceStatus& oldStatus);

private:
    ViewContext* m_viewContext; // Not owned.
};

class TabButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    TabButtonsWidget(ViewContext* viewContext, QWidget* parent);

private Q_SLOTS:
    void onTabButtonClicked();
    void onModelEvent(const ModelEvent& event);
    void onCurrentViewChanged(const CurrentViewIndex& index);

private:
    MButton* createTabButton(const SvgIcon& icon, const QString& toolTip);

    ViewContext* m_viewContext; // Not owned.
    QList<MButton*> m_buttons; // Owned (children), in the order of the views.
};

class ChatsButtonNewMessagesIndicator;
class ChatsButtonTypingAnimationWidget;

class ChatsButton : public MButton
{
    Q_OBJECT

public:
    ChatsButton(ViewContext* viewContext, QWidget* parent);
    void updateView();

private Q_SLOTS:

private:
    ViewContext* m_viewContext; // Not owned.
    ChatsButtonNewMessagesIndicator* m_indicator; // Owned (child).
    ChatsButtonTypingAnimationWidget* m_typingWidget; // Owned (child).
};

/// The orange bubble with the unread messages of the operator's own chats.
class ChatsButtonNewMessagesIndicator : public QWidget
{
    Q_OBJECT

public:
    ChatsButtonNewMessagesIndicator(ViewContext* viewContext, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateTag();
    qint64 total() const { return m_total; }
    const QImage& tag() const { return m_tag; }

public Q_SLOTS:
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onCurrentViewChanged(const CurrentViewIndex& index);

private:
    qint64 countUnread() const;
    void drawTag();

    ViewContext* m_viewContext; // Not owned.
    QImage m_tag;
    qint64 m_total = 0;
    // Messages come in bursts: the tag is drawn once for a burst, with the
    // total the burst leaves.
    EndOfTurnCall m_drawTagAtEndOfTurn;
};

/// The dots shown while someone types in any room.
class ChatsButtonTypingAnimationWidget : public QWidget
{
    Q_OBJECT

public:
    ChatsButtonTypingAnimationWidget(ViewContext* viewContext, QWidget* parent);
    void updateView();
    TypingIndicator* indicator() const { return m_indicator; }

private Q_SLOTS:
    void onPaletteChanged();

private:
    ViewContext* m_viewContext; // Not owned.
    QPointer<TypingIndicator> m_indicator; // Owned (child) while someone types.
};

class DarkModeButton : public MButton
{
    Q_OBJECT

public:
    DarkModeButton(Profile* profile, QWidget* parent);
    void adjust();

private Q_SLOTS:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onClicked();

private:
    Profile* m_profile; // Not owned.
};

class BillingButton : public MButton
{
    Q_OBJECT

public:
    BillingButton(ViewContext* viewContext, QWidget* parent);

private Q_SLOTS:

private:
    void refresh();

    ViewContext* m_viewContext; // Not owned.
};

class LoginButton : public MButton
{
    Q_OBJECT

public:
    LoginButton(ViewContext* viewContext, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private Q_SLOTS:
    void onClicked();

private:
    ViewContext* m_viewContext; // Not owned.
};

class LoginButtonContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent);
};

/// White icons on the dark strip, a faint square behind the checked tab.
class LeftToolBarButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    static LeftToolBarButtonStyle* global();

    bool isTextUnderIcon() const override;
    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
    double borderRadiusInDip() const override;

protected:
    using MButtonStyleLight::MButtonStyleLight;
};

/// The login button's icon and colour from the displayed status; blinks
/// while connecting.
class LeftToolBarLoginButtonStyle : public LeftToolBarButtonStyle
{
    Q_OBJECT

public:
    static constexpr int BlinkIntervalMillis = 400;

    LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* button);

    QColor iconColor(const MButton* button) const override;
    bool isBlinking() const { return m_blinkTimerId != 0; }

public Q_SLOTS:
    void update();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    static bool isConnecting(const MyDisplayPresenceStatus& status);
    MyDisplayPresenceStatus status() const;
    void blink();

    ViewContext* m_viewContext; // Not owned.
    MButton* m_button; // Not owned: the parent.
    int m_blinkTimerId = 0;
};

} // namespace left_tool_bar_impl
