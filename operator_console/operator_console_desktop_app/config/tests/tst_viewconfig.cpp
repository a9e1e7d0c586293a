/*
 * Compares the complete default lists, one row per class, and then passes single stored values
 * through fromOpts to see which are overruled, kept or filled in. Everything happens on sections
 * and Opts in memory, without a settings store. The font test changes the application's font,
 * which is shared by the whole process, and has to put it back.
 */
#include "sectiontesthelpers.h"

#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"

#include "test_support/testrunner.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

#include <memory>

using section_tests::leaves;

using Leaves = QList<QPair<QString, QString>>;

// The four view sections: their defaults in store order, and what they do
// with values beyond the plain round trip.
class tst_ViewConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsInStoreOrder_data();
    void defaultsInStoreOrder();
    void menuBarIsAlwaysShown();
    void fontFamilyDefaultFollowsTheApplicationFont();
    void unknownEnterKeyBehaviourIsKept();
};

void tst_ViewConfig::defaultsInStoreOrder_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Leaves>("expected");

    // The family depends on the machine, so the expected text is taken from the running
    // application and not written out.
    const QString family = QGuiApplication::font().family();
    QTest::newRow("view") << ViewConfig::ClassName
                          << Leaves { { "m_isMenuBarVisible", "TRUE" }, { "m_isStatusBarVisible", "TRUE" },
                                 { "m_isSideBarVisible", "TRUE" }, { "m_isSplitModeEnabled", "FALSE" } };
    QTest::newRow("roomTabPane") << RoomTabPaneConfig::ClassName
                                 << Leaves { { "m_acceptVisitorCallsAutomatically", "FALSE" },
                                        { "m_acceptVisitorCallsAutomaticallyEnabled", "FALSE" }, { "m_askBeforeClosingRoom", "TRUE" },
                                        { "m_showChatRoomsWithNewIncomingMessagesAtTheTop", "FALSE" },
                                        { "m_showHasNewMessageIcon", "TRUE" }, { "m_showPartyTypingIcon", "TRUE" } };
    QTest::newRow("text-message-pane") << TextMessagePaneConfig::ClassName
                                       << Leaves { { "m_zoomPercent", "100" }, { "m_fontFamily", family },
                                              { "m_useLeftAlignedChatLayout", "TRUE" }, { "m_showImagePreviewsByDefault", "TRUE" } };
    QTest::newRow("text-message-editor") << TextMessageEditorConfig::ClassName
                                         << Leaves { { "m_enterKeyBehavior", "0" }, { "m_zoomPercent", "100" },
                                                { "m_fontFamily", family } };
}

void tst_ViewConfig::defaultsInStoreOrder()
{
    QFETCH(QString, className);
    // The alias is needed here: the preprocessor would split the full type at its comma and see
    // too many macro arguments.
    QFETCH(Leaves, expected);

    std::unique_ptr<ConfigSection> section;
    // The final else takes any other name, so a row for a further class needs its own branch, or
    // it would be compared with the editor's section.
    if (className == ViewConfig::ClassName)
        section = std::make_unique<ViewConfig>();
    else if (className == RoomTabPaneConfig::ClassName)
        section = std::make_unique<RoomTabPaneConfig>();
    else if (className == TextMessagePaneConfig::ClassName)
        section = std::make_unique<TextMessagePaneConfig>();
    else
        section = std::make_unique<TextMessageEditorConfig>();
    QCOMPARE(leaves(section->toOpts()), expected);
}

void tst_ViewConfig::menuBarIsAlwaysShown()
{
    // The rest of the test depends on this answer: while it is true, a stored FALSE must be read
    // as TRUE.
    QVERIFY(ViewConfig::isMenuBarAlwaysVisible());
    Opts opts;
    opts.putString(QStringLiteral("m_isMenuBarVisible"), QStringLiteral("FALSE"));
    ViewConfig config;
    config.fromOpts(opts);
    QVERIFY(config.m_isMenuBarVisible);
}

void tst_ViewConfig::fontFamilyDefaultFollowsTheApplicationFont()
{
    // This copy is what restores the font shared by the other tests.
    const QFont original = QGuiApplication::font();
    QFont other = original;
    other.setFamily(QStringLiteral("Some Other Family"));
    QGuiApplication::setFont(other);
    // Read at the time of the read, not when the class was first used.
    const QString pane = TextMessagePaneConfig().m_fontFamily;
    const QString editor = TextMessageEditorConfig().m_fontFamily;
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the changed font to later tests.
    QGuiApplication::setFont(original);
    QCOMPARE(pane, other.family());
    QCOMPARE(editor, other.family());

    // The application's font only stands in for a missing key; a family that is stored wins.
    Opts stored;
    stored.putString(QStringLiteral("m_fontFamily"), QStringLiteral("Stored Family"));
    TextMessagePaneConfig config;
    config.fromOpts(stored);
    QCOMPARE(config.m_fontFamily, QStringLiteral("Stored Family"));
}

void tst_ViewConfig::unknownEnterKeyBehaviourIsKept()
{
    Opts opts;
    opts.putString(QStringLiteral("m_enterKeyBehavior"), QStringLiteral("9"));
    TextMessageEditorConfig config;
    config.fromOpts(opts);
    // The number is neither checked nor clamped. The text 9 becomes the int 9 and is written as 9
    // again, so saving the section does not lose a behaviour it has no name for.
    QCOMPARE(config.m_enterKeyBehavior, 9);
    QCOMPARE(config.toOpts().getString(QStringLiteral("m_enterKeyBehavior"), QString()), QStringLiteral("9"));
}

TALVORA_TEST_CLASS(tst_ViewConfig)
#include "tst_viewconfig.moc"
