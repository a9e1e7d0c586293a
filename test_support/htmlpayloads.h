#pragma once

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Outside text that tries to become markup or to escape its view: every view
// that shows text from the service, a visitor, a colleague or a file must show
// each one literally, open nothing, load nothing and stay inside its bounds.
namespace html_payloads {

// How often something opened the FIFO of fifoPath() for reading.
inline QAtomicInt& fifoOpenCount()
{
    static QAtomicInt count;
    return count;
}

// A FIFO in a folder of the suite's own. Whatever opens it for reading would
// wait for a writer for ever; a thread of the suite is that writer, so the
// reader gets an empty file at once and fifoOpenCount() tells.
inline QString fifoPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString fifo = folder.filePath(QStringLiteral("payload.fifo"));
        const QByteArray name = QFile::encodeName(fifo);
        if (::mkfifo(name.constData(), 0600) == 0) {
            std::thread([name] {
                for (;;) {
                    const int fd = ::open(name.constData(), O_WRONLY);
                    if (fd < 0)
                        return;
                    fifoOpenCount().ref();
                    ::close(fd);
                    ::usleep(10000);
                }
            }).detach();
        }
        return fifo;
    }();
    return path;
}

inline QList<QPair<const char*, QString>> all()
{
    const QString missingFile = QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("no-such-image.png"))).toString();
    const QString fifo = QUrl::fromLocalFile(fifoPath()).toString();
    return {
        { "script tag", QStringLiteral("<script>alert(1)</script>") },
        { "image with onerror", QStringLiteral("<img src=x onerror=y>") },
        { "local image", QStringLiteral("<img src=\"%1\">").arg(missingFile) },
        { "relative image", QStringLiteral("<img src=\"payload-image.png\">x") },
        { "remote image", QStringLiteral("<IMG SRC='http://127.0.0.1:9/payload.png'>") },
        { "image from a FIFO", QStringLiteral("<img src=\"%1\">").arg(fifo) },
        { "background image",
            QStringLiteral("<div style=\"background-image:url(%1)\">b</div><table background=\"payload.png\"><tr><td>t</td></tr></table>")
                .arg(missingFile) },
        { "style sheet",
            QStringLiteral("<style>b{background:url(payload.png)}</style><link rel=\"stylesheet\" href=\"payload.css\"><b>s</b>") },
        { "javascript link", QStringLiteral("<a href=\"javascript:x\">l</a>") },
        { "file link", QStringLiteral("<a href=\"file:///etc/passwd\">f</a>") },
        { "data link", QStringLiteral("<a href=\"data:text/html,<b>x</b>\">d</a>") },
        { "mail link with attachment", QStringLiteral("<a href=\"mailto:a@b.test?attach=/etc/passwd&subject=s\">m</a>") },
        { "bold markup", QStringLiteral("<b>x</b>") },
        { "attribute break-out", QStringLiteral("\"><b>x") },
        { "single-quote break-out", QStringLiteral("'><i>x") },
        { "escaped entity", QStringLiteral("&amp;lt;") },
        { "right-to-left override", QStringLiteral("abc\u202Edef") },
        { "file name with an override", QStringLiteral("setup\u202Egnp.exe") },
        { "300-letter word", QString(300, QLatin1Char('W')) },
        { "5000-letter word", QString(5000, QLatin1Char('w')) },
    };
}

// Outside text that would cost a layout far more than a frame or pass for
// other text: a letter under 10 000 combining marks, an override that makes
// "setup<U+202E>gnp.exe" read "setupexe.png", an embedding left open, control
// characters and separators, and a value of a million characters. Every place
// that shows outside text shows each one within a frame, the override as its
// code and the rest of the place in its own order.
inline QList<QPair<const char*, QString>> layoutFloods()
{
    return {
        { "combining flood", QStringLiteral("a") + QString(10000, QChar(0x0301)) + QStringLiteral("z") },
        { "override", QStringLiteral("setup\u202Egnp.exe") },
        { "embedding left open", QStringLiteral("ab\u202Bcd") },
        { "control characters", QStringLiteral("a\u0007b\u0085c\u2028d\u2029e\u009Bf") },
        { "1 MB value", QString(1000000, QLatin1Char('m')) },
    };
}

// A test's `payload` column with a row for each of layoutFloods().
inline void addLayoutFloodRows()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : layoutFloods())
        QTest::newRow(name) << payload;
}

// Outside text used where it becomes a link's target itself.
inline QList<QPair<const char*, QString>> linkTargets()
{
    return {
        { "javascript target", QStringLiteral("javascript:alert(1)") },
        { "file target", QStringLiteral("file:///etc/passwd") },
        { "data target", QStringLiteral("data:text/html,<b>x</b>") },
    };
}

// Outside values that a link is built from (an ISP's domain, a host), none of
// them a host name.
inline QList<QPair<const char*, QString>> hostValues()
{
    return {
        { "address that is a URL", QStringLiteral("mailto:a@b.test?attach=/etc/passwd") },
        { "user before a host", QStringLiteral("evil.test@b.test") },
        { "path after a host", QStringLiteral("b.test/x?y") },
        { "port after a host", QStringLiteral("b.test:9") },
        { "blank inside", QStringLiteral("b test.test") },
        { "markup", QStringLiteral("<b>x</b>.test") },
        { "override", QStringLiteral("abc\u202Edef.test") },
    };
}

} // namespace html_payloads
