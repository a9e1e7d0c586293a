// Photographs every registered state of the console's widgets, light and
// dark: <out>/<component>/<state>-light.png and -dark.png. Exits with 1 when
// a state crashes its way out, renders nothing, shows a scroll bar drawn as a
// flat black or white bar, or Qt logs a warning.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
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
// devices (the Notifications options page) or the console's sound output,
// which finds no device (the main window). The console's settings registry,
// made once from the gallery's fresh home, finds no display language stored.
bool isExpected(const QString& text)
{
    return text.startsWith(QLatin1String("This plugin does not support ")) || text.startsWith(QLatin1String("No *.ttf files found in "))
        || text.startsWith(QLatin1String("No X server answers; idle time and screen saver are not detected."))
        || text.startsWith(QLatin1String("No PulseAudio server answers: audio device changes are not followed"))
        || text == QLatin1String("PulseAudioService: pa_context_connect() failed")
        || text.startsWith(QLatin1String("Failed to find audio device, device: "))
        || text == QLatin1String("LanguageId not found by languageCode: \"\"");
}

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (type != QtDebugMsg && type != QtInfoMsg && !isExpected(text))
        problems().append(text);
}

// The share of the pixels in the area that are in the text colour: near
// black in light mode, near white in dark mode.
double shareInTextColour(const QImage& picture, const QRect& area, bool dark)
{
    qsizetype count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (dark ? std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) > 223
                     : std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 32)
                ++count;
        }
    }
    return double(count) / (qsizetype(area.width()) * area.height());
}

// A scroll bar that shows as a flat bar in the text colour (black in light
// mode, white in dark mode) on a surface that is not is drawn by a style that
// knows nothing of the palette: every bar of the console is a thin thumb over
// what lies behind it.
QStringList flatScrollBars(const QWidget* subject, const QImage& picture, bool dark)
{
    QStringList found;
    const QList<QScrollBar*> bars = subject->findChildren<QScrollBar*>();
    for (const QScrollBar* bar : bars) {
        if (!bar->isVisibleTo(subject) || bar->minimum() == bar->maximum())
            continue;
        const double ratio = picture.devicePixelRatio();
        const QRect area = QRectF(QPointF(bar->mapTo(subject, QPoint(0, 0))) * ratio, QSizeF(bar->size()) * ratio).toRect();
        // What lies beside the bar, on the side of the content.
        const QRect beside = bar->orientation() == Qt::Vertical ? QRect(area.left() - 3, area.top(), 3, area.height())
                                                                : QRect(area.left(), area.top() - 3, area.width(), 3);
        if (area.isEmpty() || !picture.rect().contains(area) || !picture.rect().contains(beside))
            continue;
        if (shareInTextColour(picture, area, dark) < 0.8 || shareInTextColour(picture, beside, dark) >= 0.5)
            continue;
        const QWidget* owner = bar->parentWidget();
        while (owner->parentWidget() != nullptr && qobject_cast<const QAbstractScrollArea*>(owner) == nullptr)
            owner = owner->parentWidget();
        found.append(QStringLiteral("a scroll bar drawn as a flat %1 bar in %2 \"%3\"")
                         .arg(dark ? QStringLiteral("white") : QStringLiteral("black"),
                             QString::fromLatin1(owner->metaObject()->className()), owner->objectName()));
    }
    return found;
}

// A state keeps its fixture (the model, the profile) until the host says it
// goes, which a widget says before its children go: the widgets go first,
// while everything they save at their end is still there.
void deleteChildWidgets(QWidget* host)
{
    while (QWidget* child = host->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

bool photograph(const gallery::State& state, bool dark, const QDir& out)
{
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget host;
    const auto widgetsFirst = qScopeGuard([&host] { deleteChildWidgets(&host); });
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
    const bool saved = pixmap.save(out.filePath(QString::fromLatin1(state.component) + QLatin1Char('/') + name));
    const QStringList flat = flatScrollBars(subject, pixmap.toImage(), dark);
    for (const QString& fault : flat)
        std::fprintf(stderr, "%s/%s (%s): %s\n", state.component, state.state, dark ? "dark" : "light", qPrintable(fault));
    return saved && flat.isEmpty();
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
    // The console's style over the whole application, as the console installs it.
    QApplication::setStyle(gallery::consoleStyle());
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraGallery"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    // Window titles end in the name the console gives itself, not its settings name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Talvora Live Chat Operator Console"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Folder of the pictures."), QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"), QStringLiteral("Only the states of this component."), QStringLiteral("component"));
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
        QStringLiteral("Only the states that this component's gallery folder registers; none is a failure."), QStringLiteral("component"));
    parser.addOption(outOption);
    parser.addOption(onlyOption);
    parser.addOption(galleryOption);
    parser.process(app);

    const QDir out(parser.value(outOption));
    out.mkpath(QStringLiteral("."));
    int failed = 0;
    int written = 0;
    for (const gallery::State& state : gallery::states()) {
        if (parser.isSet(onlyOption) && parser.value(onlyOption) != QLatin1String(state.component))
            continue;
        if (parser.isSet(galleryOption) && parser.value(galleryOption) != QLatin1String(state.gallery))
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
    if (parser.isSet(galleryOption) && written + failed == 0) {
        std::fprintf(stderr, "FAILED: the gallery of %s registers no state\n", qPrintable(parser.value(galleryOption)));
        return 1;
    }
    return failed == 0 && problems().isEmpty() ? 0 : 1;
}
