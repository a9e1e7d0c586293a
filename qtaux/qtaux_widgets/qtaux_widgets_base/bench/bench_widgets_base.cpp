// Hot paths of the toolkit foundation, run by hand (not by CI):
//   MPalette::instance at depth 12 (objective >= 5 M/s), a 16-px SvgIconEngine
//   pixmap (<= 50 us), an MButton hover cycle (<= 0.3 ms), 1000 wrapped MLabels
//   relaid (<= 16 ms) and a UiPrefs write in a 2000-key store (<= 2 ms).
// Arguments name the sections to run (palette, icon, button, labels, prefs); none runs all.

#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_base/uiprefs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

namespace {

template <typename Work> double microsPerCall(int calls, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1000.0 / calls;
}

void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-44s %10.3f %-6s (objective %s)\n", what, value, unit, objective);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const QStringList only = QCoreApplication::arguments().mid(1);
    const auto wanted = [&only](const char* section) { return only.isEmpty() || only.contains(QLatin1String(section)); };

    if (wanted("palette")) {
        QObject root;
        MPalette palette;
        palette.setInstanceOn(&root);
        QObject* leaf = &root;
        for (int depth = 0; depth < 12; ++depth) {
            leaf = new QObject(leaf);
            new QObject(leaf);
        }
        const MPalette* found = nullptr;
        const double micros = microsPerCall(2'000'000, [&](int) { found = MPalette::instance(leaf); });
        report("MPalette::instance at depth 12", 1.0 / micros, "M/s", ">= 5 M/s");
        if (found != &palette)
            return 1;
    }
    if (wanted("icon")) {
        const QIcon icon = Glyphs::settings().toIcon(MPalette::global());
        const double micros = microsPerCall(20'000, [&](int i) { icon.pixmap(QSize(16, 16), i % 2 ? QIcon::Normal : QIcon::Disabled); });
        report("SvgIconEngine 16-px pixmap", micros, "us", "<= 50 us");
        const double firstMicros = microsPerCall(2'000,
            [&](int i) { Glyphs::settings().toIcon(MPalette::global()).pixmap(QSize(16, 16), i % 2 ? QIcon::Normal : QIcon::Disabled); });
        report("  the first pixmap of a new icon", firstMicros, "us", "-");
    }
    if (wanted("button")) {
        QWidget window;
        auto* button = new MButton(Glyphs::settings(), QStringLiteral("Settings"), &window);
        window.show();
        QImage canvas(200, 60, QImage::Format_ARGB32_Premultiplied);
        const QPoint local(3, 3);
        const auto move = [&](const QPoint& where) {
            QMouseEvent event(QEvent::MouseMove, QPointF(where), QPointF(where), QPointF(button->mapToGlobal(where)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &event);
            button->render(&canvas);
        };
        const double micros = microsPerCall(2'000, [&](int) {
            move(local);
            move(QPoint(-50, -50));
        });
        report("MButton hover cycle (enter, paint, leave, paint)", micros / 1000.0, "ms", "<= 0.3 ms");
    }
    if (wanted("labels")) {
        // A scrolled column of word-wrapped labels laid out again at a width it
        // has not had, as while the user drags the window's edge: every label is
        // asked its height at the new width. (In a window as tall as the whole
        // column, Qt's own bookkeeping of the dirty areas of 1000 visible
        // widgets would be most of what is timed.)
        QWidget window;
        auto* area = new QScrollArea(&window);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        for (int i = 0; i < 1000; ++i) {
            auto* label = new MLabel(QStringLiteral("Visitor %1 wrote a message that wraps over a few lines of the panel").arg(i), column);
            label->setWordWrapEnabled(true);
            layout->addWidget(label);
        }
        area->setWidgetResizable(true);
        area->setWidget(column);
        area->setGeometry(0, 0, 300, 800);
        window.resize(400, 800);
        window.show();
        QCoreApplication::processEvents();
        // A pixel at a time, narrower and then wider: no width is among a
        // label's last three.
        const double narrowing = microsPerCall(40, [&](int i) { area->resize(299 - i, 800); });
        report("1000 wrapped MLabels relaid at a new width", narrowing / 1000.0, "ms", "<= 16 ms");
        const double widening = microsPerCall(40, [&](int i) { area->resize(261 + i, 800); });
        report("  the same, widening", widening / 1000.0, "ms", "-");
        const double jumping = microsPerCall(40, [&](int i) { area->resize(220 + (i * 37) % 100, 800); });
        report("  the same, jumping to widths far apart", jumping / 1000.0, "ms", "-");
        const double again = microsPerCall(40, [&](int i) { area->resize(i % 2 ? 300 : 260, 800); });
        report("  at one of their last widths", again / 1000.0, "ms", "-");
    }
    if (wanted("prefs")) {
        QSettings settings;
        for (int i = 0; i < 2000; ++i)
            settings.setValue(QStringLiteral("profile/p/UiPrefs/Group%1/key%2").arg(i / 20).arg(i), i);
        settings.sync();
        UiPrefs prefs(QStringLiteral("p"), QStringLiteral("Splitter"));
        const double micros = microsPerCall(200, [&](int i) { prefs.setInt32(QStringLiteral("PreferableMasterExtent"), i); });
        report("UiPrefs write in a 2000-key store", micros / 1000.0, "ms", "<= 2 ms");
        // The file, written once after the burst: opening the store writes what is pending.
        QElapsedTimer timer;
        timer.start();
        QSettings().sync();
        report("  the file written after them", double(timer.nsecsElapsed()) / 1e6, "ms", "-");
    }
    return 0;
}
