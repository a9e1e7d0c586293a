// The window chrome under a busy account, run by hand (not by CI):
//   a signed-in window with 10 000 visitors and 200 rooms takes 10 000 visitor
//   updates and messages; events per second with and without the window, and
//   the chrome's share per event (objective <= 20 us) and the longest block;
//   a 1000 x 8 styled table repainted on a full screen (objective <= 16 ms).
// Arguments name the sections to run (events, table); none runs all.

#include "config/config.h"
#include "config/deploymentpolicy.h"
#include "config/generalconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "main_window/mainwindow.h"
#include "model_core/model.h"
#include "model_core/roompool.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "network_core/networkneeds.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/fakenetwork.h"
#include "test_support/procstatus.h"
#include "view_commons/styleditemdelegate.h"
#include "view_commons/styledtableview.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 Me = 7;
constexpr qint64 MySession = 700;
constexpr int Visitors = 10000;
constexpr int Rooms = 200;
constexpr int Events = 10000;
constexpr int EventsPerBlock = 50;

void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-58s %10.3f %-8s (objective %s)\n", what, value, unit, objective);
}

Profile* benchProfile(const QString& name)
{
    Profile* profile = Config::global()->getOrCreateProfile(name);
    GeneralConfig general = GeneralConfig::getFrom(profile);
    general.m_bAutologin = false;
    general.saveTo(profile);
    return profile;
}

/// A signed-in account with its visitors and rooms.
ViewContext* busyContext(Profile* profile)
{
    FakeNetwork* network = nullptr;
    auto* context = new ViewContext(profile, nullptr, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new FakeNetwork(parent);
        needs->setParent(network);
        return network;
    });
    network->setStateSilently(NetworkState::LoggedIn);
    Model* model = context->model;
    model->onStartOperatorConsoleStateLoading(Me, MySession, QStringLiteral("Me"), QStringLiteral("op"), false);
    model_fixtures::reportOperators(
        model->operatorPool, { model_fixtures::anOperator(Me, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySession) });
    model->visitorPool->m_isVisitorMonitoringOn = true;
    for (qint64 id = 1; id <= Visitors; ++id)
        model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(id));
    for (qint64 id = 1; id <= Rooms; ++id)
        model_fixtures::addRoom(model, id, id % 4 == 0 ? RoomRelationType::Monitor : RoomRelationType::Talker);
    model->onEndOperatorConsoleStateLoading();
    network->setState(NetworkState::LoggedIn);
    return context;
}

struct Figures
{
    double totalMs = 0;
    double longestMs = 0;
};

/// Every other event a visitor's new page, the others a message in a room.
/// They come in blocks, as a reply of the service brings them, and the
/// window's event loop runs after each block.
Figures runEvents(Model* model, qint64 firstMessageId)
{
    Figures figures;
    QElapsedTimer total;
    total.start();
    for (int block = 0; block < Events / EventsPerBlock; ++block) {
        QElapsedTimer one;
        one.start();
        for (int i = block * EventsPerBlock; i < (block + 1) * EventsPerBlock; ++i) {
            if (i % 2 == 0) {
                const qint64 visitorId = 1 + (i / 2) % Visitors;
                model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(visitorId, 2, 1 + i));
            } else {
                const qint64 roomId = 1 + (i / 2) % Rooms;
                model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
                    model_fixtures::message(firstMessageId + i, roomId, 9000 + roomId));
            }
        }
        QCoreApplication::processEvents();
        figures.longestMs = qMax(figures.longestMs, double(one.nsecsElapsed()) / 1e6);
    }
    figures.totalMs = double(total.nsecsElapsed()) / 1e6;
    return figures;
}

void benchEvents()
{
    ViewContext* bare = busyContext(benchProfile(QStringLiteral("benchBare")));
    const Figures without = runEvents(bare->model, 1);
    delete bare;

    ViewContext* context = busyContext(benchProfile(QStringLiteral("benchChrome")));
    MainWindow* window = MainWindow::createImpl(context);
    context->setParent(window);
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    const Figures with = runEvents(context->model, 1);

    report("events per second without a window", Events / (without.totalMs / 1000.0), "events/s", "none");
    report("events per second with the window", Events / (with.totalMs / 1000.0), "events/s", "none");
    report("chrome per event (with - without)", (with.totalMs - without.totalMs) * 1000.0 / Events, "us", "<= 20 us");
    report("longest block of 50 events without a window", without.longestMs, "ms", "none");
    report("longest block of 50 events with the window", with.longestMs, "ms", "none");
    report("resident memory", double(processStatusKib("VmRSS")) / 1024.0, "MiB", "none");
    delete window;
}

void benchTable()
{
    constexpr int rows = 1000;
    constexpr int columns = 8;
    QStandardItemModel model(rows, columns);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QStandardItem(
                QStringLiteral("Row %1 column %2: Mozilla/5.0 (X11; Linux x86_64) page %3").arg(row).arg(column).arg(row * 7));
            if (column == 0)
                item->setData(icon, Qt::DecorationRole);
            if (row % 5 == 0)
                item->setData(QBrush(QColor(255, 240, 200)), Qt::BackgroundRole);
            model.setItem(row, column, item);
        }
    }
    StyledTableView view(nullptr);
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new CustomDrawItemDelegate(&view));
    view.verticalHeader()->setDefaultSectionSize(18);
    // A full-screen table: every visible cell in one paint.
    view.resize(1920, 1080);
    view.selectRow(3);
    view.show();
    QCoreApplication::processEvents();

    QImage canvas(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    constexpr int repaints = 20;
    double longest = 0;
    double total = 0;
    for (int i = 0; i < repaints; ++i) {
        if (i % 5 == 4) {
            // A palette change between paints: the option palette is made again once.
            MPalette* palette = MPalette::global();
            if (palette->isDark())
                palette->setLightColors(palette->tone());
            else
                palette->setDarkColors(palette->tone());
            QCoreApplication::processEvents();
        }
        QElapsedTimer timer;
        timer.start();
        view.viewport()->render(&canvas);
        const double millis = double(timer.nsecsElapsed()) / 1e6;
        longest = qMax(longest, millis);
        total += millis;
    }
    report("1000 x 8 table, full-screen repaint, mean", total / repaints, "ms", "<= 16 ms");
    report("1000 x 8 table, full-screen repaint, longest", longest, "ms", "<= 16 ms");
}

/// No sound folder lies beside the benchmark: the warning about it would wait
/// for a click, so it is left out.
class QuietEnvironment : public DeploymentEnvironment
{
public:
    void showWarning(const QString&, const QString&) override { }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    MemoryCredentialStore passwords;
    CredentialStore::setGlobal(&passwords);
    QuietEnvironment environment;
    DeploymentPolicy::setGlobalEnvironment(&environment);
    const QStringList only = QCoreApplication::arguments().mid(1);
    const auto wanted = [&only](const char* section) { return only.isEmpty() || only.contains(QLatin1String(section)); };
    if (wanted("events"))
        benchEvents();
    if (wanted("table"))
        benchTable();
    return 0;
}
