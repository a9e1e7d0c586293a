// Hot paths of the main window, run by hand (not by CI):
//   whether an own message may be edited, asked of a 10 000-message room
//   (objective <= 20 us), and a palette change of a window with its icon
//   renders (objective <= 10 ms).
// Arguments name the sections to run (edit, palette); none runs all.

#include "config/config.h"
#include "config/generalconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "main_window/mainwindow.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/roompool.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/textmessagepool.h"
#include "network_core/networkneeds.h"
#include "palette_settings/paletteconfig.h"
#include "test_support/fakenetwork.h"
#include "view_context/canmyoperatoreditowntextmessagespermissionchecker.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 Me = 7;
// The own messages in the edit section carry this session together with the operator id above.
constexpr qint64 MySession = 700;

// Only prints the figure beside its objective; nothing compares the two, so a slow run does not
// change the exit code.
void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-52s %10.3f %-6s (objective %s)\n", what, value, unit, objective);
}

// Builds a context that looks signed in, without a server, and passes the fake network back
// through the out pointer. The context has no parent, so the caller must delete it or give it one.
ViewContext* signedInContext(Profile* profile, FakeNetwork** network)
{
    // The factory has to run within the ViewContext constructor, because *network is used right
    // after it.
    auto* context = new ViewContext(profile, nullptr, [network](NetworkNeeds* needs, QObject* parent) {
        *network = new FakeNetwork(parent);
        // Ties the needs object to the fake network, which then deletes it.
        needs->setParent(*network);
        return *network;
    });
    (*network)->setStateSilently(NetworkState::LoggedIn);
    Model* model = context->model;
    // The operator is reported between the start and the end of the state loading, and the
    // permission is granted once the loading has ended.
    model->onStartOperatorConsoleStateLoading(Me, MySession, QStringLiteral("Me"), QStringLiteral("op"), false);
    model_fixtures::reportOperators(
        model->operatorPool, { model_fixtures::anOperator(Me, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySession) });
    model->onEndOperatorConsoleStateLoading();
    model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(true);
    return context;
}

} // namespace

int main(int argc, char** argv)
{
    // Created first so that it is destroyed last, after the application. The variables below point
    // the settings at this directory and are set before anything looks up a path, which keeps the
    // user's own settings out of the run.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    MemoryCredentialStore passwords;
    // Passwords stay in memory for the run. The store lives on the stack of main(), so it outlasts
    // both sections.
    CredentialStore::setGlobal(&passwords);
    // The first argument is the program name and is dropped.
    const QStringList only = QCoreApplication::arguments().mid(1);
    const auto wanted = [&only](const char* section) { return only.isEmpty() || only.contains(QLatin1String(section)); };

    if (wanted("edit")) {
        FakeNetwork* network = nullptr;
        ViewContext* context = signedInContext(Config::global()->getOrCreateProfile(QStringLiteral("benchEdit")), &network);
        constexpr qint64 roomId = 5;
        model_fixtures::addRoom(context->model, roomId, RoomRelationType::Talker);
        TextMessagePool* pool = context->model->roomPool->findRoomByRoomId(roomId)->textMessagePool;
        constexpr int messages = 10000;
        // Ids run from 1 to 10000, and those divisible by ten are the operator's: 10, 20 and so on
        // up to 10000, 1000 in all.
        for (qint64 id = 1; id <= messages; ++id) {
            // Every tenth message is the operator's own, the rest the visitor's.
            const bool mine = id % 10 == 0;
            pool->createTextMessage(TextMessage(id, roomId, mine ? Me : 99, 1000 + id, 1000 + id, mine ? MySession : 0,
                mine ? QStringLiteral("Me") : QStringLiteral("Visitor"), 0, QStringLiteral("text"), QString(),
                mine ? TextMessageType::OperatorMessage : TextMessageType::VisitorMessage, 1));
        }
        constexpr int calls = 2000;
        int allowed = 0;
        QElapsedTimer timer;
        timer.start();
        // The index cycles through ids 10000, 9990 and 9980, the three newest own messages.
        for (int i = 0; i < calls; ++i)
            allowed += CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(context, roomId, messages - 10 * (i % 3)).isAllowed ? 1 : 0;
        // Nanoseconds to microseconds, then per call: 10 ms for the 2000 calls would print as 5
        // us.
        report("may edit, newest own messages of 10 000", double(timer.nsecsElapsed()) / 1000.0 / calls, "us", "<= 20 us");
        timer.restart();
        // Id 10 lies near the other end of the room, so comparing the two figures shows whether
        // the cost depends on a message's position.
        for (int i = 0; i < calls; ++i)
            allowed += CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(context, roomId, 10).isAllowed ? 1 : 0;
        report("may edit, the oldest own message of 10 000", double(timer.nsecsElapsed()) / 1000.0 / calls, "us", "<= 20 us");
        if (allowed != calls)
            std::printf("unexpected: %d of %d asks allowed\n", allowed, calls);
        delete context;
    }

    if (wanted("palette")) {
        Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("benchPalette"));
        GeneralConfig general = GeneralConfig::getFrom(profile);
        // Saved before the context and the window are built, so they start with automatic login
        // off.
        general.m_bAutologin = false;
        general.saveTo(profile);
        FakeNetwork* network = nullptr;
        ViewContext* context = signedInContext(profile, &network);
        MainWindow* window = MainWindow::createImpl(context);
        // From here the window owns the context, so deleting the window at the end frees both.
        context->setParent(window);
        // Works off the events left from creating the window, so they do not count towards the
        // first timed change.
        QCoreApplication::processEvents();
        constexpr int changes = 40;
        double longest = 0;
        double total = 0;
        for (int i = 0; i < changes; ++i) {
            PaletteConfig config = PaletteConfig::getFrom(profile);
            // Flips the mode on every pass, so each save is a real change; after 40 passes the
            // mode is back where it began.
            config.m_isDarkMode = !config.m_isDarkMode;
            config.saveTo(profile);
            // The change is announced on the next turn; time that turn.
            QElapsedTimer timer;
            timer.start();
            // Whatever the change sets off within this turn is in the measured time; saving it is
            // not.
            QCoreApplication::processEvents();
            const double millis = double(timer.nsecsElapsed()) / 1e6;
            longest = qMax(longest, millis);
            total += millis;
        }
        // The mean can hide a single slow change, so the longest one is printed as well.
        report("palette change with icon renders, mean", total / changes, "ms", "<= 10 ms");
        report("palette change with icon renders, longest", longest, "ms", "<= 10 ms");
        delete window;
    }
    return 0;
}
