// What the toolkit alone takes to put an arriving message on screen, counted
// as bench_transcript counts an arrival: in a window of the same size, under
// the console's style, on the X server of DISPLAY, 100 arrivals a second
// under the same 1 ms probe, whose own processor time is taken out. Nothing
// of the transcript is used. Each column below does the least that its kind
// of transcript must do for one message, so its figure is a floor for every
// transcript built that way:
//   strip     repaints a strip at the bottom, with no text: the turn, the
//             paint and the flush to the X server alone;
//   layout    lays the message's text out with one QTextLayout, scrolls the
//             column up and draws the text on a rounded bubble: a column that
//             shapes and paints plain text itself, with no widget and no
//             document per message;
//   document  the same, with the text in a QTextDocument, which links,
//             pictures and emoticons need;
//   rich      the layout column with what a message of the transcript
//             shows besides its text: a caption line (nickname and time),
//             its links coloured and underlined, and each emoticon as a
//             picture drawn over a blank in the text;
//   widget    adds an empty child widget per message and scrolls it in, with
//             no text: the cost of a widget per message alone.
// The texts are bench_transcript's, with their emoticons written as letters,
// except in the rich column, which draws them as pictures; the widget column
// holds no text.
//
//   bench_arrival_floor [--arrivals 1000]

#include "qtaux_mstyle/mstyle.h"
#include "test_support/cputime.h"
#include "test_support/eventloopprobe.h"
#include "text_message_pane/bench/benchtexts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

namespace {

enum class Way
{
    Strip,
    Layout,
    Document,
    Rich,
    Widget
};

constexpr int Margin = 12;
constexpr int Padding = 8;
constexpr int Spacing = 4;
constexpr int WidgetHeight = 34;
constexpr int EmoticonSize = 16;

/// bench_transcript's texts, with each emoticon as letters. The transcript
/// draws a picture in its place; the glyph of a colour font would cost more
/// than all the rest of an arrival.
QString floorTextOf(int i)
{
    return benchTextOf(i)
        .replace(QStringLiteral("\U0001F642"), QStringLiteral(":)"))
        .replace(QStringLiteral("\U0001F44D"), QStringLiteral("(y)"));
}

/// A layout of `text` that wraps it at word boundaries, or anywhere in a
/// word longer than a line.
std::unique_ptr<QTextLayout> wrappingLayout(const QString& text, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    return layout;
}

/// Lays `layout` out in lines of `width`, one under the other; its height.
qreal layOut(QTextLayout* layout, qreal width)
{
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return y;
}

/// The picture of an emoticon, drawn once, as the transcript keeps its
/// emoticons' pictures. An image: it may outlive the application object.
const QImage& emoticonPicture()
{
    static const QImage picture = [] {
        QImage image(EmoticonSize, EmoticonSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xCC, 0x33));
        painter.drawEllipse(QRectF(0.5, 0.5, EmoticonSize - 1, EmoticonSize - 1));
        return image;
    }();
    return picture;
}

/// A column that keeps its messages at the bottom: each arrival moves what is
/// in view up by its height and is drawn in the strip that this uncovers.
class FloorColumn : public QWidget
{
public:
    explicit FloorColumn(Way way)
        : m_way(way)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void append(int i)
    {
        Message message;
        const int textWidth = width() - 2 * (Margin + Padding);
        switch (m_way) {
        case Way::Strip:
            update(0, height() - WidgetHeight, width(), WidgetHeight);
            return;
        case Way::Layout:
            message.layout = wrappingLayout(floorTextOf(i), font());
            message.height = int(std::ceil(layOut(message.layout.get(), textWidth))) + 2 * Padding;
            break;
        case Way::Rich: {
            QFont captionFont = font();
            captionFont.setBold(true);
            message.caption = std::make_unique<QTextLayout>(QStringLiteral("Anna %1").arg(i % 86400), captionFont);
            const qreal captionHeight = layOut(message.caption.get(), textWidth);
            // Each emoticon leaves a blank about as wide as its picture.
            QString text = benchTextOf(i);
            for (const QString& emoticon : { QStringLiteral("\U0001F642"), QStringLiteral("\U0001F44D") })
                text.replace(emoticon, QStringLiteral("\u2003"));
            for (qsizetype at = text.indexOf(QChar(0x2003)); at >= 0; at = text.indexOf(QChar(0x2003), at + 1))
                message.emoticonsAt.append(int(at));
            // Links coloured and underlined, as the transcript shows them.
            QList<QTextLayout::FormatRange> links;
            for (qsizetype at = text.indexOf(QStringLiteral("www.")); at >= 0; at = text.indexOf(QStringLiteral("www."), at + 1)) {
                qsizetype end = text.indexOf(QLatin1Char(' '), at);
                if (end < 0)
                    end = text.size();
                QTextLayout::FormatRange link;
                link.start = int(at);
                link.length = int(end - at);
                link.format.setForeground(palette().color(QPalette::Link));
                link.format.setFontUnderline(true);
                links.append(link);
            }
            message.layout = wrappingLayout(text, font());
            message.layout->setFormats(links);
            message.captionHeight = int(std::ceil(captionHeight));
            message.height = message.captionHeight + int(std::ceil(layOut(message.layout.get(), textWidth))) + 2 * Padding;
            break;
        }
        case Way::Document:
            message.document = std::make_unique<QTextDocument>();
            message.document->setDefaultFont(font());
            message.document->setDocumentMargin(0);
            message.document->setPlainText(floorTextOf(i));
            message.document->setTextWidth(textWidth);
            message.height = int(std::ceil(message.document->size().height())) + 2 * Padding;
            break;
        case Way::Widget: {
            auto* widget = new QWidget(this);
            widget->setGeometry(Margin, height() - WidgetHeight, width() - 2 * Margin, WidgetHeight - Spacing);
            scroll(0, -WidgetHeight);
            widget->show();
            // Those moved out of view go, as a transcript's would be
            // skipped: the scroll moves every child.
            m_widgets.push_back(widget);
            while (m_widgets.front()->geometry().bottom() < 0) {
                delete m_widgets.front();
                m_widgets.pop_front();
            }
            return;
        }
        }
        scroll(0, -(message.height + Spacing));
        m_messages.push_back(std::move(message));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.fillRect(rect, palette().color(QPalette::Base));
        if (m_way == Way::Strip || m_way == Way::Widget)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        // From the newest up, while the bubbles reach the painted part.
        int bottom = height();
        for (auto it = m_messages.crbegin(); it != m_messages.crend() && bottom > event->rect().top(); ++it) {
            const int top = bottom - Spacing - it->height;
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::AlternateBase));
            painter.drawRoundedRect(QRectF(Margin, top, width() - 2 * Margin, it->height), 12, 12);
            painter.setPen(palette().color(QPalette::Text));
            QPointF origin(Margin + Padding, top + Padding);
            if (it->caption != nullptr) {
                it->caption->draw(&painter, origin);
                origin.ry() += it->captionHeight;
            }
            if (it->layout != nullptr) {
                it->layout->draw(&painter, origin);
                for (const int at : it->emoticonsAt) {
                    const QTextLine line = it->layout->lineForTextPosition(at);
                    const QPointF place(line.cursorToX(at), line.y() + (line.height() - EmoticonSize) / 2);
                    painter.drawImage(origin + place, emoticonPicture());
                }
            } else {
                painter.save();
                painter.translate(origin);
                QAbstractTextDocumentLayout::PaintContext context;
                context.palette = palette();
                it->document->documentLayout()->draw(&painter, context);
                painter.restore();
            }
            bottom = top;
        }
    }

private:
    struct Message
    {
        std::unique_ptr<QTextLayout> caption;
        std::unique_ptr<QTextLayout> layout;
        std::unique_ptr<QTextDocument> document;
        QList<int> emoticonsAt;
        int captionHeight = 0;
        int height = 0;
    };

    Way m_way;
    std::vector<Message> m_messages;
    std::deque<QWidget*> m_widgets;
};

struct Figures
{
    double inEventMs = 0;
    double allToldMs = 0;
};

Figures measure(Way way, int arrivals, QWidget* window, double idleCpuPerMs)
{
    auto* column = new FloorColumn(way);
    window->layout()->addWidget(column);
    column->show();
    // Its first paints and the fonts' first use are not counted.
    for (int i = 0; i < 50; ++i) {
        column->append(i);
        QCoreApplication::processEvents();
    }
    int arrived = 0;
    double inEventMs = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        const double start = cpu_time::threadMs();
        column->append(arrived++);
        inEventMs += cpu_time::threadMs() - start;
        if (arrived == arrivals)
            timer.stop();
    });
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpu_time::threadMs();
    timer.start();
    // The last arrival gets its turn to paint.
    QElapsedTimer last;
    longestEventLoopBlockMs([&] {
        if (arrived < arrivals)
            return false;
        if (!last.isValid())
            last.start();
        return last.elapsed() >= 50;
    });
    const double cpuMs = cpu_time::threadMs() - cpuStart;
    Figures figures;
    figures.inEventMs = inEventMs / arrivals;
    figures.allToldMs = (cpuMs - idleCpuPerMs * double(wall.elapsed())) / arrivals;
    delete column;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
    QCommandLineParser parser;
    const QCommandLineOption arrivalsOption(
        QStringLiteral("arrivals"), QStringLiteral("Arrivals into each column."), QStringLiteral("n"), QStringLiteral("1000"));
    parser.addOption(arrivalsOption);
    parser.process(app);
    const int arrivals = std::max(1, parser.value(arrivalsOption).toInt());

    QWidget window;
    window.resize(800, 900);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 300)
        QCoreApplication::processEvents();

    // The probe's own processor time per ms while nothing happens.
    const double idleCpuPerMs = idleProbeCpuPerMs();

    std::printf(
        "%d arrivals into each column, 100 a second; the probe alone: %.1f us processor time per ms\n", arrivals, idleCpuPerMs * 1000.0);
    std::printf("An arrival's processor time, in its event and all told:\n");
    const struct
    {
        Way way;
        const char* name;
    } ways[] = { { Way::Strip, "strip    (a strip repainted, no text)" }, { Way::Layout, "layout   (one text layout, scrolled in)" },
        { Way::Document, "document (one text document, scrolled in)" }, { Way::Rich, "rich     (caption, links, emoticon pictures)" },
        { Way::Widget, "widget   (an empty widget, scrolled in)" } };
    for (const auto& way : ways) {
        const Figures figures = measure(way.way, arrivals, &window, idleCpuPerMs);
        std::printf("  %-42s %.3f ms in its event, %.3f ms all told\n", way.name, figures.inEventMs, figures.allToldMs);
    }
    return 0;
}
