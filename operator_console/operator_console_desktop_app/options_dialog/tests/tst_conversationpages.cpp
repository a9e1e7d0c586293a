/*
 * Tests the message pane, input area and chat rooms pages inside the console's real options
 * widget. A test stores a config section in a fresh profile, opens the page, works its controls or
 * calls load() or save(), and then reads the profile back. Values meant to be seen by the page's
 * first load have to be stored before open().
 */
#include "optionsdialogfixture.h"

#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "options_dialog/impl/roomtabpaneoptionspage.h"
#include "options_dialog/impl/textmessageeditoroptionspage.h"
#include "options_dialog/impl/textmessagepaneoptionspage.h"
#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "text_message_editor_gui/src/enterkeybehaviorwidget.h"

#include <QApplication>
#include <QTest>

#include <functional>

using namespace options_dialog_test;
using options_dialog_impl::RoomTabPaneOptionsPage;
using options_dialog_impl::TextMessageEditorOptionsPage;
using options_dialog_impl::TextMessagePaneOptionsPage;

namespace {

// These are the qualified class names as plain text, so the compiler does not notice when a page
// class or its namespace is renamed.
const QString MessagePanePage = QStringLiteral("options_dialog_impl::TextMessagePaneOptionsPage");
const QString InputAreaPage = QStringLiteral("options_dialog_impl::TextMessageEditorOptionsPage");
const QString ChatRoomsPage = QStringLiteral("options_dialog_impl::RoomTabPaneOptionsPage");

// Reads the section, edits it and writes it back, so an edit needs to name only the fields it
// changes. Callers spell out Section because it cannot be deduced from a lambda.
template <typename Section> void store(Profile* profile, const std::function<void(Section&)>& edit)
{
    Section section = Section::getFrom(profile);
    edit(section);
    section.saveTo(profile);
}

} // namespace

// Qt Test runs the private slots as test functions, except init(), which it calls before each of
// them, and the _data slot, which supplies rows to the function it is named after. As the class is
// declared in a .cpp, its moc output has to be included at the end.
class tst_ConversationPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { widget_input::deliverDeferredDeletes(); }
    void messagePaneChoicesAreSavedAtOnce();
    void messagePaneDefaults();
    void inputAreaLoadsAndSaves_data();
    void inputAreaLoadsAndSaves();
    void inputAreaDefaults();
    void chatRoomsFollowThePermissionLive();
    void chatRoomsDefaultsKeepThePermission();
};

// The test never calls save(): each click has to reach the profile by itself and leave no page
// with unsaved changes.
void tst_ConversationPages::messagePaneChoicesAreSavedAtOnce()
{
    OptionsWidgetFixture fixture;
    store<TextMessagePaneConfig>(fixture.profile, [](TextMessagePaneConfig& section) { section.m_zoomPercent = 400; });
    fixture.open(MessagePanePage);
    auto* page = fixture.page<TextMessagePaneOptionsPage>();
    QCOMPARE(page->title(), QStringLiteral("Message Pane"));
    QVERIFY(!page->icon().isNull());
    // A stored zoom beyond the widget's range shows its largest step.
    QCOMPARE(childOf<ZoomAndFontWidget>(page, "zoomAndFont")->zoomPercent(), 250);
    // Nothing was stored for these two choices, so they show the defaults.
    QVERIFY(childOf<MCheckBox>(page, "leftAligned")->isChecked());
    QVERIFY(childOf<MCheckBox>(page, "showImagePreviews")->isChecked());

    widget_input::click(childOf<MCheckBox>(page, "leftRightAligned"));
    QVERIFY(!TextMessagePaneConfig::getFrom(fixture.profile).m_useLeftAlignedChatLayout);
    // The pairs are exclusive each within its own group.
    QVERIFY(!childOf<MCheckBox>(page, "leftAligned")->isChecked());
    QVERIFY(childOf<MCheckBox>(page, "showImagePreviews")->isChecked());
    widget_input::click(childOf<MCheckBox>(page, "hideImagePreviews"));
    QVERIFY(!TextMessagePaneConfig::getFrom(fixture.profile).m_showImagePreviewsByDefault);
    // The second click saves the page again, and the layout chosen by the first one must survive
    // that.
    QVERIFY(!TextMessagePaneConfig::getFrom(fixture.profile).m_useLeftAlignedChatLayout);
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

// The zoom and both choices are stored away from their defaults, so a setting that load(true)
// skipped would fail its check.
void tst_ConversationPages::messagePaneDefaults()
{
    OptionsWidgetFixture fixture;
    store<TextMessagePaneConfig>(fixture.profile, [](TextMessagePaneConfig& section) {
        section.m_zoomPercent = 150;
        section.m_useLeftAlignedChatLayout = false;
        section.m_showImagePreviewsByDefault = false;
    });
    fixture.open(MessagePanePage);
    // No save() follows, so the defaults can reach the profile only through the page's reaction to
    // its changed controls.
    fixture.page<TextMessagePaneOptionsPage>()->load(true);
    const TextMessagePaneConfig& stored = TextMessagePaneConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_zoomPercent, 100);
    // The default font family is the application's own, so it is compared with the running
    // application and not with a fixed name.
    QCOMPARE(stored.m_fontFamily, QApplication::font().family());
    QVERIFY(stored.m_useLeftAlignedChatLayout);
    QVERIFY(stored.m_showImagePreviewsByDefault);
}

// Each row runs the test once with a new fixture. The first three numbers come back as stored,
// while 9 matches no known behaviour and falls back to 0.
void tst_ConversationPages::inputAreaLoadsAndSaves_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("send by Enter") << 0 << 0;
    QTest::newRow("line break by Enter, send by Ctrl+Enter") << 4 << 4;
    QTest::newRow("no key sends") << 6 << 6;
    QTest::newRow("unknown number") << 9 << 0;
}

void tst_ConversationPages::inputAreaLoadsAndSaves()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    OptionsWidgetFixture fixture;
    store<TextMessageEditorConfig>(fixture.profile, [&](TextMessageEditorConfig& section) {
        section.m_enterKeyBehavior = stored;
        // A zoom other than the default 100 shows that it is loaded and saved independently of the
        // key behaviour.
        section.m_zoomPercent = 125;
    });
    fixture.open(InputAreaPage);
    auto* page = fixture.page<TextMessageEditorOptionsPage>();
    QCOMPARE(page->title(), QStringLiteral("Input Area"));
    QCOMPARE(int(childOf<EnterKeyBehaviorWidget>(page, "enterKeyBehavior")->value().value), shown);
    QCOMPARE(childOf<ZoomAndFontWidget>(page, "zoomAndFont")->zoomPercent(), 125);

    // Called directly, since the test touches no control. In the last row the stored 9 must be
    // replaced by the 0 that was shown.
    page->save();
    QCOMPARE(TextMessageEditorConfig::getFrom(fixture.profile).m_enterKeyBehavior, shown);
    QCOMPARE(TextMessageEditorConfig::getFrom(fixture.profile).m_zoomPercent, 125);
}

// Starts from 5 and 200, neither of them a default, so the 0 and 100 checked below can only come
// from load(true).
void tst_ConversationPages::inputAreaDefaults()
{
    OptionsWidgetFixture fixture;
    store<TextMessageEditorConfig>(fixture.profile, [](TextMessageEditorConfig& section) {
        section.m_enterKeyBehavior = 5;
        section.m_zoomPercent = 200;
    });
    fixture.open(InputAreaPage);
    fixture.page<TextMessageEditorOptionsPage>()->load(true);
    const TextMessageEditorConfig& stored = TextMessageEditorConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_enterKeyBehavior, 0);
    QCOMPARE(stored.m_zoomPercent, 100);
    QCOMPARE(stored.m_fontFamily, QApplication::font().family());
}

// Two flags are in play: the user's choice to accept calls automatically, and the account's
// permission for that choice. The page has to follow the permission while it is open and must not
// alter it when it saves.
void tst_ConversationPages::chatRoomsFollowThePermissionLive()
{
    OptionsWidgetFixture fixture;
    store<RoomTabPaneConfig>(fixture.profile, [](RoomTabPaneConfig& section) {
        section.m_acceptVisitorCallsAutomatically = true;
        section.m_acceptVisitorCallsAutomaticallyEnabled = false;
    });
    fixture.open(ChatRoomsPage);
    auto* page = fixture.page<RoomTabPaneOptionsPage>();
    QCOMPARE(page->title(), QStringLiteral("Chat Rooms"));
    auto* autoAccept = childOf<MCheckBox>(page, "acceptVisitorCallsAutomatically");
    auto* notAllowed = childOf<InfoButton>(page, "acceptVisitorCallsAutomaticallyNotAllowed");
    // Forbidden: the stored choice shows greyed out, with the reason beside it.
    QVERIFY(autoAccept->isChecked());
    QVERIFY(!autoAccept->isEnabled());
    QVERIFY(notAllowed->isVisible());
    QCOMPARE(notAllowed->text(), QStringLiteral("This option is currently disabled for you and can be enabled by the account admin"));
    // A Fixed policy holds the check box to the width of its size hint while the info button is
    // visible; the box is Preferred again once the button is hidden.
    QCOMPARE(autoAccept->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    // The account allows it while the page is open; the change is announced a turn later.
    store<RoomTabPaneConfig>(fixture.profile, [](RoomTabPaneConfig& section) { section.m_acceptVisitorCallsAutomaticallyEnabled = true; });
    // QTRY_VERIFY runs the event loop while it waits, which the delayed announcement needs; a
    // plain QVERIFY straight after store() would look too early.
    QTRY_VERIFY(autoAccept->isEnabled());
    QVERIFY(!notAllowed->isVisible());
    QCOMPARE(autoAccept->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    // The account's change is not an edit by the user, so it must not mark the page as modified.
    QVERIFY(!page->hasUnsavedChanges());

    // An edit keeps the account's flag as stored.
    widget_input::click(autoAccept);
    // The box was checked from the stored true, so the click stores false.
    QVERIFY(!RoomTabPaneConfig::getFrom(fixture.profile).m_acceptVisitorCallsAutomatically);
    QVERIFY(RoomTabPaneConfig::getFrom(fixture.profile).m_acceptVisitorCallsAutomaticallyEnabled);
    // The same check with the permission withdrawn: an edit of another option saves the page, and
    // the flag must still be false afterwards.
    store<RoomTabPaneConfig>(fixture.profile, [](RoomTabPaneConfig& section) { section.m_acceptVisitorCallsAutomaticallyEnabled = false; });
    QTRY_VERIFY(!autoAccept->isEnabled());
    widget_input::click(childOf<MCheckBox>(page, "showPartyTypingIcon"));
    // The typing icon is on by default, so one click turns it off.
    QVERIFY(!RoomTabPaneConfig::getFrom(fixture.profile).m_showPartyTypingIcon);
    QVERIFY(!RoomTabPaneConfig::getFrom(fixture.profile).m_acceptVisitorCallsAutomaticallyEnabled);
}

// The user's five choices are stored opposite to their defaults and must all return to them. The
// permission is stored as true and must stay true, since resetting the page is no reason to change
// what the account allows.
void tst_ConversationPages::chatRoomsDefaultsKeepThePermission()
{
    OptionsWidgetFixture fixture;
    store<RoomTabPaneConfig>(fixture.profile, [](RoomTabPaneConfig& section) {
        section.m_acceptVisitorCallsAutomatically = true;
        section.m_acceptVisitorCallsAutomaticallyEnabled = true;
        section.m_askBeforeClosingRoom = false;
        section.m_showChatRoomsWithNewIncomingMessagesAtTheTop = true;
        section.m_showHasNewMessageIcon = false;
        section.m_showPartyTypingIcon = false;
    });
    fixture.open(ChatRoomsPage);
    fixture.page<RoomTabPaneOptionsPage>()->load(true);
    // Read only after load(true), again without a save(), so the checks see what the page itself
    // wrote to the profile.
    const RoomTabPaneConfig& stored = RoomTabPaneConfig::getFrom(fixture.profile);
    QVERIFY(!stored.m_acceptVisitorCallsAutomatically);
    QVERIFY(stored.m_askBeforeClosingRoom);
    QVERIFY(!stored.m_showChatRoomsWithNewIncomingMessagesAtTheTop);
    QVERIFY(stored.m_showHasNewMessageIcon);
    QVERIFY(stored.m_showPartyTypingIcon);
    QVERIFY(stored.m_acceptVisitorCallsAutomaticallyEnabled);
}

TALVORA_TEST_CLASS(tst_ConversationPages)

#include "tst_conversationpages.moc"
