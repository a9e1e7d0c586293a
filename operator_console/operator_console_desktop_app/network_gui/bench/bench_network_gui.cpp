// The diagnostics window's refresh, run by hand (not by CI): once a second and
// on every transition and request it re-reads the connection. Measured with
// full histories (256 states of each machine) and 50 requests in flight:
//   updateControls() of the window, the state boxes (objective <= 2 ms);
//   one whole changed() signal, the boxes and the three other groups;
//   changed() with the repaint it asks for, and with a repaint of the whole window.

#include "application_config_core/applicationconfig.h"
#include "network_gui/networkdiagnosticswidget.h"
#include "network_gui/src/impl/networkdiagnosticswidgetimpl.h"
#include "network_gui/tests/fakenetworkdiagnostics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 400;

void measure(const char* what, const char* objective, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    qint64 total = 0;
    qint64 longest = 0;
    for (int i = 0; i < Rounds; ++i) {
        timer.start();
        step(i);
        const qint64 nanos = timer.nsecsElapsed();
        total += nanos;
        longest = std::max(longest, nanos);
    }
    std::printf("%-44s mean %8.3f ms  longest %8.3f ms  (objective %s)\n", what, total / 1e6 / Rounds, longest / 1e6, objective);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // They name the throw-away settings store.
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_network_gui"));

    ApplicationConfig config(nullptr);
    Profile* profile = config.getOrCreateProfile(QStringLiteral("bench"));
    FakeDiagnosedNetwork network;
    FakeNetworkDiagnostics* diagnostics = network.fakeDiagnostics;
    diagnostics->networkStates.clear();
    diagnostics->channelStates.clear();
    for (int i = 0; i < 256; ++i) {
        diagnostics->networkStates.append(NetworkState::fromInt((i * 5) % 7));
        diagnostics->channelStates.append(HttpChannelState::fromInt((i * 5) % 6));
    }
    diagnostics->networkStateSeconds = 12;
    diagnostics->channelStateSeconds = 3;
    for (int i = 0; i < 50; ++i)
        diagnostics->replies.append(QStringLiteral("https://web%1.chat.talvora.test/chat/acme/command?n=%2").arg(i % 4).arg(i));
    for (int i = 0; i < 8; ++i)
        diagnostics->good.append(QStringLiteral("web%1").arg(i));
    diagnostics->selected = QStringLiteral("web3");
    diagnostics->bad = QStringList { "web9", "web10" };

    auto* window = static_cast<network_gui_impl::NetworkDiagnosticsWidgetImpl*>(NetworkDiagnosticsWidget::createImpl(profile, &network, nullptr));
    window->show();
    QApplication::processEvents();

    // Each round moves the histories on, as a transition does.
    const auto advance = [diagnostics](int i) {
        diagnostics->networkStates.removeFirst();
        diagnostics->networkStates.append(NetworkState::fromInt(i % 7));
        diagnostics->channelStates.removeFirst();
        diagnostics->channelStates.append(HttpChannelState::fromInt(i % 6));
        diagnostics->networkStateSeconds = i % 15;
    };
    measure("updateControls() of the window", "<= 2 ms", [&](int i) {
        advance(i);
        window->updateControls();
    });
    measure("changed(): every group of the window", "-", [&](int i) {
        advance(i);
        Q_EMIT diagnostics->changed();
    });
    measure("changed() and the repaint it asks for", "<= 16 ms", [&](int i) {
        advance(i);
        Q_EMIT diagnostics->changed();
        QApplication::processEvents();
    });
    measure("changed() and a repaint of the whole window", "-", [&](int i) {
        advance(i);
        Q_EMIT diagnostics->changed();
        window->repaint();
    });
    delete window;
    return 0;
}
