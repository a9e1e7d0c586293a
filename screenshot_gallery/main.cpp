// Photographs every registered state of the console's widgets, light and
// dark: <out>/<component>/<state>-light.png and -dark.png. Exits with 1 when
// a state crashes its way out, renders nothing or Qt logs a warning.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

QStringList& problems()
{
    static QStringList lines;
    return lines;
}

// Not faults of the widgets: the offscreen platform cannot pass size limits,
// raise, opacity or a keyboard grab to a window system, the build tree ships
// no fonts of its own yet, and without an X server a profile's idle detection
// (polled once a second by states that make a profile's controller) has
// nothing to ask; nor, without a sound server, has a watcher of the audio
// devices (the Notifications options page). The console's settings registry,
// made once from the gallery's fresh home, finds no display language stored.
bool isExpected(const QString& text)
{
    return text.startsWith(QLatin1String("This plugin does not support ")) || text.startsWith(QLatin1String("No *.ttf files found in "))
        || text.startsWith(QLatin1String("No X server answers; idle time and screen saver are not detected."))
        || text.startsWith(QLatin1String("No PulseAudio server answers: audio device changes are not followed"))
        || text == QLatin1String("LanguageId not found by languageCode: \"\"");
}

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (type != QtDebugMsg && type != QtInfoMsg && !isExpected(text))
        problems().append(text);
}

bool photograph(const gallery::State& state, bool dark, const QDir& out)
{
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget host;
    host.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&host);
    const int margin = 12;
    layout->setContentsMargins(margin, margin, margin, margin);
    new MPaletteWatcher(&palette, &host);
    QWidget* subject = state.factory(&host);
    if (subject == nullptr)
        return false;
    host.adjustSize();
    host.show();
    if (subject->window() != &host)
        subject->show();
    if (!QTest::qWaitForWindowExposed(subject->window()))
        return false;
    QTest::qWait(50);
    const QPixmap pixmap = subject->grab();
    if (pixmap.isNull())
        return false;
    const QString name = QString::fromLatin1(state.state) + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
    out.mkpath(QString::fromLatin1(state.component));
    return pixmap.save(out.filePath(QString::fromLatin1(state.component) + QLatin1Char('/') + name));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(recordMessage);
    // A runtime folder of its own where none is set (CI, a plain terminal).
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraGallery"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Folder of the pictures."), QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"), QStringLiteral("Only the states of this component."), QStringLiteral("component"));
    parser.addOption(outOption);
    parser.addOption(onlyOption);
    parser.process(app);

    const QDir out(parser.value(outOption));
    out.mkpath(QStringLiteral("."));
    int failed = 0;
    int written = 0;
    for (const gallery::State& state : gallery::states()) {
        if (parser.isSet(onlyOption) && parser.value(onlyOption) != QLatin1String(state.component))
            continue;
        for (bool dark : { false, true }) {
            if (photograph(state, dark, out)) {
                ++written;
            } else {
                ++failed;
                std::fprintf(stderr, "FAILED: %s/%s (%s)\n", state.component, state.state, dark ? "dark" : "light");
            }
        }
    }
    std::printf(
        "%d pictures written to %s, %d failed, %d Qt warnings\n", written, qPrintable(out.absolutePath()), failed, int(problems().size()));
    return failed == 0 && problems().isEmpty() ? 0 : 1;
}
