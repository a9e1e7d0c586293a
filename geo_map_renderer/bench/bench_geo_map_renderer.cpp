// Times the map background: building the SVG document from the layers, loading
// it, and rasterising it at the sizes a map page asks for. With a file name as
// argument it also writes the 1400 x 700 rendering there, to look at.

#include "geo_map_renderer/src/impl/renderer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

using geo_map_renderer_impl::Renderer;
using geo_map_renderer_impl::RenderingTask;

namespace {

double medianMillis(QList<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    return nanos[nanos.size() / 2] / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    GeoMapRenderingOptions options;
    options.timeMsecs = QDateTime(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

    constexpr int Rounds = 5;
    QList<qint64> build;
    for (int i = 0; i < Rounds; ++i) {
        // A fresh renderer builds and loads the document at its first task; at
        // 1 x 1 the painting itself costs next to nothing.
        Renderer renderer;
        QElapsedTimer timer;
        timer.start();
        renderer.render(RenderingTask(QSize(1, 1), options));
        build.append(timer.nsecsElapsed());
    }
    out << "document built, loaded and painted at 1x1: median " << medianMillis(build) << " ms\n";

    Renderer renderer;
    renderer.render(RenderingTask(QSize(1, 1), options));
    for (const QSize& size : { QSize(700, 350), QSize(1400, 700), QSize(2800, 1400) }) {
        QList<qint64> raster;
        QImage image;
        for (int i = 0; i < Rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            image = renderer.render(RenderingTask(size, options));
            raster.append(timer.nsecsElapsed());
        }
        out << "rasterised " << size.width() << "x" << size.height() << ": median " << medianMillis(raster) << " ms\n";
        if (argc > 1 && size == QSize(1400, 700))
            image.save(QString::fromLocal8Bit(argv[1]));
    }
    out << "documents built: " << renderer.buildCount() << "\n";
    return 0;
}
