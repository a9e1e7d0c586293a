// The input pane of one room under a long draft, as the operator sees it in
// a signed-in profile: the profile's spell checker with the system's English
// (USA) dictionary, the room's typing notices and the send button's state.
//  - 1 000 keys typed at the end of a draft of 500 and one of 20 000
//    characters, with an emoticon sign every 40 characters; each key is timed from the press to the end of
//    its handling (the editor, the pane's typing report and the send
//    button), and again with the event loop's turn after it (layout,
//    painting). Objective: under 16 ms.
//  - sending that draft (trim, clear, command) and entering and leaving the
//    edit of an own message over it (snapshot and restore).
//  - opening the emoticon picker, the first time (every emoticon rendered)
//    and again (rendered images cached).
//  - putting a draft of 20 000 characters into the editor, as a room switch
//    or a restore does, and the turns after it until the editor has settled
//    (layout, spelling marks, painting): the longest block of the event loop
//    (objective: none over 16 ms).
//  - the context menu on a misspelt word, from the right click until its
//    suggestions show: the longest block of the event loop (objective: none
//    over 16 ms) and the time until the suggestions are in the menu.
// Times are wall-clock and, for the keys, this thread's processor time too,
// which other programs on a shared machine do not inflate.
// Run under the offscreen platform unless another is asked for.
#include "input_pane/src/impl/inputpaneimpl.h"
#include "input_pane/src/impl/selectemoticondialog.h"
#include "input_pane/src/impl/toolbar.h"

#include "config/config.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "network_core/networkneeds.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "spell_checker/src/spellchecker.h"
#include "test_support/benchapplication.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 RoomId = 5;
constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
constexpr int ShortDraftLength = 500;
constexpr int DraftLength = 20000;
constexpr int SignEvery = 40;
constexpr int TimedKeys = 1000;
constexpr int Repeats = 20;
constexpr int DraftRepeats = 5;
// Long enough for every slice and the painting after the last one.
constexpr int SettleMs = 600;
constexpr int SuggestionsTimeoutMs = 5000;

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

QString draft(int length)
{
    static const QStringList words { "the", "order", "was", "shipped", "today", "and", "should", "arrive", "within", "three", "business",
        "days", "please", "let", "us", "know", "if", "you", "have", "questions", "recieve", "adress" };
    QString text;
    int next = 0;
    while (text.size() < length) {
        QString chunk;
        while (chunk.size() < SignEvery - 3)
            chunk += words.at(next++ % words.size()) + QLatin1Char(' ');
        chunk.truncate(SignEvery - 3);
        text += chunk + QStringLiteral(":) ");
    }
    text.truncate(length);
    return text;
}

void describe(const char* what, QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    const qsizetype n = times.size();
    std::printf(
        "%s: median %.2f ms, 95th %.2f ms, worst %.2f ms\n", what, ms(times.at(n / 2)), ms(times.at(n * 95 / 100)), ms(times.last()));
}

/// Runs the event loop for a while.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The longest block of the recorded turns, wall and this thread's CPU time.
struct LongestBlock
{
    QList<qint64> wall;
    QList<qint64> cpu;
};

void describeBlocks(const char* what, LongestBlock blocks)
{
    std::sort(blocks.wall.begin(), blocks.wall.end());
    std::sort(blocks.cpu.begin(), blocks.cpu.end());
    const qsizetype n = blocks.wall.size();
    std::printf("%s, %lld times: longest block min %.2f / median %.2f / max %.2f ms; its CPU time min %.2f / median %.2f / max %.2f ms "
                "(objective: none over 16 ms) %s\n",
        what, qlonglong(n), ms(blocks.wall.first()), ms(blocks.wall.at(n / 2)), ms(blocks.wall.last()), ms(blocks.cpu.first()),
        ms(blocks.cpu.at(n / 2)), ms(blocks.cpu.last()), blocks.cpu.last() <= BlockObjectiveNs ? "MET" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    BenchApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("bench"));
    auto* context = new ViewContext(profile, nullptr, [](NetworkNeeds* needs, QObject* parent) {
        auto* network = new FakeNetwork(parent);
        needs->setParent(network);
        network->setStateSilently(NetworkState::LoggedIn);
        return network;
    });
    Model* model = context->model;
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    Operator me(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QStringLiteral("kim@example.com"),
        QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online);
    model->operatorPool->update(QList<Operator*> { &me });
    model->onEndOperatorConsoleStateLoading();
    model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(true);
    model->roomPool->createOrUpdateRoom(
        RoomId, RoomRelationType::Talker, QStringLiteral("Anna"), QString(), RoomStatus::Regular, QStringLiteral("upload"), true);
    model->roomPool->findRoomByRoomId(RoomId)->textMessagePool->createTextMessage(TextMessage(3, RoomId, MyNumber, 1000, 0, MySession,
        QStringLiteral("Kim"), 0, QStringLiteral("Our store opens at 9 am"), QString(), TextMessageType::OperatorMessage, 1));
    context->setCurrentRoom(RoomId);

    auto* pane = new input_pane_impl::InputPaneImpl(RoomId, context, nullptr);
    pane->resize(760, 200);
    pane->show();
    if (!QTest::qWaitForWindowExposed(pane))
        std::printf("The window was not exposed; layout figures may be off.\n");
    SpellChecker* checker = profile->findChild<SpellChecker*>(QStringLiteral("SpellChecker"));
    if (checker == nullptr || !QTest::qWaitFor([checker] { return !checker->isWordCorrect(QStringLiteral("recieve")); }, 60000)) {
        std::printf("Needs the English (USA) dictionary in Resources/lex (install hunspell-en-us, then configure again).\n");
        return 1;
    }
    auto* network = static_cast<FakeNetwork*>(context->network);
    QWidget* edit = pane->editor()->focusProxy();

    QElapsedTimer clock;
    QString keys;
    while (keys.size() < TimedKeys)
        keys += QStringLiteral("thanks for your patience :) ");
    keys.truncate(TimedKeys);
    for (int length : { ShortDraftLength, DraftLength }) {
        clock.start();
        pane->editor()->setText(draft(length));
        QCoreApplication::processEvents();
        std::printf("A draft of %d characters with a sign every %d put in: %.1f ms\n", length, SignEvery, ms(clock.nsecsElapsed()));
        QList<qint64> handled;
        QList<qint64> handledCpu;
        QList<qint64> withEventLoop;
        QList<qint64> withEventLoopCpu;
        for (const QChar key : keys) {
            const qint64 cpuStart = threadCpuNs();
            clock.start();
            QTest::keyClick(edit, key.toLatin1());
            handled.append(clock.nsecsElapsed());
            handledCpu.append(threadCpuNs() - cpuStart);
            QCoreApplication::processEvents();
            withEventLoop.append(clock.nsecsElapsed());
            withEventLoopCpu.append(threadCpuNs() - cpuStart);
        }
        std::printf("Typing at the end of that draft, %d keys (objective < 16 ms):\n", TimedKeys);
        describe("  handled", handled);
        describe("  processor time", handledCpu);
        describe("  with the event loop's turn (objective: 95th < 16 ms)", withEventLoop);
        describe("  processor time with the turn", withEventLoopCpu);
        std::printf("  typing notices sent: %lld\n", qlonglong(network->takeSent().size()));
    }

    // Entering and leaving the edit of an own message over the long draft.
    QList<qint64> enter;
    QList<qint64> leave;
    for (int i = 0; i < Repeats; ++i) {
        clock.start();
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 3));
        enter.append(clock.nsecsElapsed());
        clock.start();
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
        leave.append(clock.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    describe("Entering the edit (draft saved)", enter);
    describe("Leaving the edit (draft and history restored)", leave);

    clock.start();
    QTest::keyClick(edit, Qt::Key_Return);
    const qint64 sent = clock.nsecsElapsed();
    std::printf("Sending the draft: %.2f ms, %s\n", ms(sent), pane->editor()->isEmpty() ? "editor empty" : "editor NOT empty");

    input_pane_impl::SelectSmileyButton* button = pane->toolBar()->selectSmileyButton();
    QList<qint64> opens;
    for (int i = 0; i < Repeats; ++i) {
        clock.start();
        Q_EMIT button->clicked();
        opens.append(clock.nsecsElapsed());
        button->picker()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("Opening the emoticon picker: first %.2f ms", ms(opens.first()));
    opens.removeFirst();
    describe(", again", opens);

    // A draft of 20 000 characters put in on a turn of its own, as a room
    // switch or a restore does, then the turns until the editor has settled.
    LongestBlock draftBlocks;
    const QString longDraft = draft(DraftLength);
    for (int i = 0; i < DraftRepeats; ++i) {
        pane->editor()->clear();
        settle(50);
        app.startRecording();
        QTimer::singleShot(0, pane, [&] { pane->editor()->setText(longDraft); });
        settle(SettleMs);
        app.stopRecording();
        draftBlocks.wall.append(app.longestBlock());
        draftBlocks.cpu.append(app.longestBlockCpu());
        if (i == 0)
            app.report("  first draft put in, turns");
    }
    describeBlocks("Putting in a draft of 20 000 characters", draftBlocks);

    // The context menu on misspelt words, each asked for the first time.
    const QStringList misspelt { QStringLiteral("recieve"), QStringLiteral("adress"), QStringLiteral("occured"), QStringLiteral("seperate"),
        QStringLiteral("definately"), QStringLiteral("untill") };
    pane->editor()->setText(misspelt.join(QLatin1Char(' ')));
    settle(100);
    auto* textEdit = qobject_cast<QTextEdit*>(edit);
    LongestBlock menuBlocks;
    QList<qint64> untilShown;
    for (const QString& word : misspelt) {
        QTextCursor cursor(textEdit->document());
        cursor.setPosition(int(pane->editor()->text().indexOf(word)) + 2);
        const QPoint at = textEdit->cursorRect(cursor).center();
        app.startRecording();
        clock.start();
        QCoreApplication::postEvent(
            textEdit->viewport(), new QContextMenuEvent(QContextMenuEvent::Mouse, at, textEdit->viewport()->mapToGlobal(at)));
        // The six edit actions, two separators, one more and "Add word to
        // user dictionary", then the suggestions.
        ContextMenuBase* menu = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                menu = textEdit->findChild<ContextMenuBase*>();
                if (menu == nullptr || !menu->isVisible())
                    return false;
                // Without the row that stands in for suggestions on their way.
                const QList<QAction*> actions = menu->actions();
                return actions.size() > 10 && std::none_of(actions.begin(), actions.end(), [](QAction* action) {
                    return !action->isEnabled() && action->text() == QString(QChar(0x2026));
                });
            },
            SuggestionsTimeoutMs);
        untilShown.append(clock.nsecsElapsed());
        app.stopRecording();
        menuBlocks.wall.append(app.longestBlock());
        menuBlocks.cpu.append(app.longestBlockCpu());
        if (!shown)
            std::printf("  no suggestions shown for %s\n", qPrintable(word));
        if (menu != nullptr) {
            menu->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    describeBlocks("Context menu with suggestions", menuBlocks);
    describe("  from the click until the suggestions show", untilShown);

    delete pane;
    delete context;
    CredentialStore::setGlobal(nullptr);
    return 0;
}
