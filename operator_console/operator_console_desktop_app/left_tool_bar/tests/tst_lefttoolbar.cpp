#include "config/viewconfig.h"
#include "left_tool_bar/src/impl/lefttoolbarimpl.h"
#include "left_tool_bar/src/impl/resources.h"
#include "model_entities/billingmessagelist.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/testrunner.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/currentviewindex.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QCoreApplication>
#include <QTest>

using namespace left_tool_bar_impl;
using view_context_test::ViewContextFixture;

namespace {

struct ToolBarFixture : ViewContextFixture
{
    ToolBarFixture()
        : ViewContextFixture(QStringLiteral("LeftToolBarTest"))
        , window(new QWidget)
        , bar(new LeftToolBarImpl(context.get(), window))
    {
        window->resize(80, 700);
        window->show();
    }
    ~ToolBarFixture() { delete window; }

    template <typename T = MButton>
    T* find(const char* name) const
    {
        return bar->findChild<T*>(QLatin1String(name));
    }
    MyDisplayPresenceStatus status() const { return MyDisplayPresenceStatusWatcher::instance(context.get())->displayPresenceStatus; }
    int storedView() const
    {
        return UiPrefs(profile->profileName(), QLatin1String(InnerWidget::PrefsGroup)).getInt32(QLatin1String(InnerWidget::CurrentViewKey), -1);
    }

    QWidget* window;
    LeftToolBarImpl* bar;
};

const char* const TabNames[] = { "chatsTab", "teamTab", "visitorsTab", "locationTab", "eventsTab" };

} // namespace

// The strip chooses the window's view, keeps it over sign-outs and shows the
// unread messages, the typing and the operator's own status.
class tst_LeftToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ctrlTCyclesTheFiveViews()
    {
        ToolBarFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QList<CurrentViewIndex> seen;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(f.window, Qt::Key_T, Qt::ControlModifier);
            seen.append(f.context->currentView);
        }
        const QList<CurrentViewIndex> expected
            = { CurrentViewIndex::Team, CurrentViewIndex::Visitors, CurrentViewIndex::Location, CurrentViewIndex::Events, CurrentViewIndex::Chats };
        QCOMPARE(seen, expected);
    }

    void tabsFollowTheViewAndANewRoomShowsChats()
    {
        ToolBarFixture f;
        QVERIFY(f.find("chatsTab")->isChecked());
        f.find("teamTab")->click();
        QCOMPARE(f.context->currentView, CurrentViewIndex::Team);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.find(TabNames[i])->isChecked(), i == 1);

        f.addRoom(11);
        QCOMPARE(f.context->currentView, CurrentViewIndex::Chats);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.find(TabNames[i])->isChecked(), i == 0);
    }

    void viewIsKeptOverASignOut()
    {
        ToolBarFixture f;
        f.signIn();
        f.network->setState(NetworkState::LoggedIn);
        QCOMPARE(f.status(), MyDisplayPresenceStatus::Online);
        f.context->setCurrentView(CurrentViewIndex::Visitors);

        f.network->setState(NetworkState::SteadyOffline);
        QCOMPARE(f.storedView(), int(CurrentViewIndex::Visitors));
        QCOMPARE(f.context->currentView, CurrentViewIndex::Chats);

        f.network->setState(NetworkState::Connecting);
        QCOMPARE(f.context->currentView, CurrentViewIndex::Chats);
        f.network->setState(NetworkState::LoggedIn);
        QCOMPARE(f.context->currentView, CurrentViewIndex::Visitors);

        // Between Online and Away nothing is reloaded.
        f.context->setCurrentView(CurrentViewIndex::Events);
        f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
        QCOMPARE(f.status(), MyDisplayPresenceStatus::Away);
        QCOMPARE(f.context->currentView, CurrentViewIndex::Events);
    }

    void splitModeChangeShowsChats()
    {
        ToolBarFixture f;
        f.context->setCurrentView(CurrentViewIndex::Location);
        ViewConfig config = ViewConfig::getFrom(f.profile);
        config.m_isSplitModeEnabled = !config.m_isSplitModeEnabled;
        config.saveTo(f.profile);
        QTRY_COMPARE(f.context->currentView, CurrentViewIndex::Chats);
        QCOMPARE(f.storedView(), int(CurrentViewIndex::Chats));
    }

    void unreadCountsOnlyTalkerRooms()
    {
        ToolBarFixture f;
        auto* indicator = f.find<ChatsButtonNewMessagesIndicator>("newMessagesIndicator");
        QVERIFY(indicator->tag().isNull());
        f.addRoom(11)->newIncomingMessagesCount = 12;
        f.addRoom(12, RoomRelationType::Monitor)->newIncomingMessagesCount = 5;
        f.context->setCurrentRoom(11);
        QCOMPARE(indicator->total(), 12);
        QTRY_VERIFY(!indicator->tag().isNull());

        f.model->roomPool->findRoomByRoomId(11)->newIncomingMessagesCount = 0;
        f.context->setCurrentRoom(12);
        QCOMPARE(indicator->total(), 0);
        QTRY_VERIFY(indicator->tag().isNull());
    }

    void aBurstOfMessagesDrawsTheTagOnce()
    {
        ToolBarFixture f;
        auto* indicator = f.find<ChatsButtonNewMessagesIndicator>("newMessagesIndicator");
        Room* room = f.addRoom(11);
        room->m_isRoomStateLoaded = true;
        QCoreApplication::processEvents();
        int drawn = 0;
        QImage last = indicator->tag();
        const auto countDrawing = [&] {
            if (indicator->tag().cacheKey() != last.cacheKey())
                ++drawn;
            last = indicator->tag();
        };
        for (qint64 id = 1; id <= 20; ++id) {
            room->textMessagePool->createTextMessage(model_fixtures::message(id, 11, 3100));
            countDrawing();
        }
        QCOMPARE(indicator->total(), 20);
        QCOMPARE(drawn, 0);
        QCoreApplication::processEvents();
        countDrawing();
        QCOMPARE(drawn, 1);
        QVERIFY(!indicator->tag().isNull());
    }

    void typingInAnyRoomShowsTheDots()
    {
        ToolBarFixture f;
        auto* dots = f.find<ChatsButtonTypingAnimationWidget>("typingAnimation");
        QVERIFY(!dots->isVisibleTo(f.bar));
        Room* room = f.addRoom(12, RoomRelationType::Monitor);
        room->setTypingNickNames(QStringLiteral("Anna"));
        QVERIFY(dots->isVisibleTo(f.bar));
        QVERIFY(dots->indicator() != nullptr);
        room->setTypingNickNames(QString());
        QVERIFY(!dots->isVisibleTo(f.bar));
        QVERIFY(dots->indicator() == nullptr);
    }

    void billingButtonOnlyForTheDefaultNotice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("default") << int(BillingMessageType::Default) << true;
        QTest::newRow("custom") << int(BillingMessageType::Custom) << false;
    }
    void billingButtonOnlyForTheDefaultNotice()
    {
        QFETCH(int, type);
        QFETCH(bool, shown);
        ToolBarFixture f;
        BillingMessageList notices;
        if (type != 0)
            notices.append(BillingMessage(BillingMessageType::Value(type), QStringLiteral("Trial")));
        f.model->setBillingMessages(notices);
        QCOMPARE(f.find("billingButton")->isVisibleTo(f.bar), shown);
    }

    void darkModeButtonStopsFollowingTheSystem()
    {
        ToolBarFixture f;
        PaletteConfig palette = PaletteConfig::getFrom(f.profile);
        palette.m_useSystemMode = true;
        palette.saveTo(f.profile);
        QCoreApplication::processEvents();
        const bool darkBefore = PaletteConfig::getFrom(f.profile).m_isDarkMode;
        MButton* button = f.find("darkModeButton");
        QCOMPARE(button->toolTip(), darkBefore ? QStringLiteral("Light mode") : QStringLiteral("Dark Mode"));
        button->click();
        QVERIFY(!PaletteConfig::getFrom(f.profile).m_useSystemMode);
        QCOMPARE(PaletteConfig::getFrom(f.profile).m_isDarkMode, !darkBefore);
        QTRY_COMPARE(button->toolTip(), darkBefore ? QStringLiteral("Dark Mode") : QStringLiteral("Light mode"));
    }

    void loginIconBlinksWhileConnecting()
    {
        ToolBarFixture f;
        MButton* login = f.find("loginButton");
        const Resources& icons = Resources::global();
        QVERIFY(login->displayedIcon() == icons.offline);
        f.network->setState(NetworkState::Connecting);
        const bool firstIsOne = login->displayedIcon() == icons.connecting1;
        QVERIFY(firstIsOne || login->displayedIcon() == icons.connecting2);
        QTRY_VERIFY(login->displayedIcon() == (firstIsOne ? icons.connecting2 : icons.connecting1));
        QTRY_VERIFY(login->displayedIcon() == (firstIsOne ? icons.connecting1 : icons.connecting2));

        f.signIn();
        f.network->setState(NetworkState::LoggedIn);
        QVERIFY(login->displayedIcon() == icons.online);
        auto* style = static_cast<const LeftToolBarLoginButtonStyle*>(login->buttonStyle());
        QTRY_VERIFY(!style->isBlinking());
        QVERIFY(login->displayedIcon() == icons.online);
    }
};

TALVORA_TEST_CLASS(tst_LeftToolBar)
#include "tst_lefttoolbar.moc"
