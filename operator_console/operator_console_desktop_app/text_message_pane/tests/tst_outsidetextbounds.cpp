#include "menufixture.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "transcriptfixture.h"

#include <QTest>

using namespace text_message_pane_impl;
using namespace transcript_test;

// Hostile outside text in each place of a transcript: the room shows within a
// frame, an override shows as its code, an embedding ends with its value and
// a control shows as its code.
class tst_OutsideTextBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roomShowsWithinAFrame_data();
    void roomShowsWithinAFrame();
    void longNicknameIsElidedBeforeTheTime();
    void copyKeepsTheWholeText();
};

namespace {

enum class FloodPlace
{
    VisitorText,
    Nickname,
    SystemText,
    Translation,
};

const QChar OpenEmbedding(0x202B);
const QChar EmbeddingEnd(0x202C);

} // namespace

void tst_OutsideTextBounds::initTestCase()
{
    cpu_time::keepFreedMemory();
    // The first bubble of the process loads fonts and their fallbacks, the
    // first scroll bar starts the threads that paint it.
    TranscriptFixture f(QStringLiteral("warm"));
    for (qint64 id = 1; id <= 40; ++id)
        f.post(TranscriptFixture::message(id, id % 2 == 0 ? Author::System : Author::Visitor, QStringLiteral("Hello")));
    f.openPane(QSize(500, 400));
    QVERIFY(f.scrollBar()->isVisible());
    f.pane->grab();
}

void tst_OutsideTextBounds::roomShowsWithinAFrame_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("payload");
    const QList<QPair<const char*, FloodPlace>> places { { "visitor text", FloodPlace::VisitorText }, { "nickname", FloodPlace::Nickname },
        { "system text", FloodPlace::SystemText }, { "translation", FloodPlace::Translation } };
    // A layout pays for each line, however short.
    QList<QPair<const char*, QString>> payloads = html_payloads::layoutFloods();
    payloads.append({ "flood of lines", QStringLiteral("a\n").repeated(10000) });
    for (const auto& [placeName, place] : places) {
        for (const auto& [payloadName, payload] : std::as_const(payloads))
            QTest::addRow("%s: %s", placeName, payloadName) << int(place) << payload;
    }
}

void tst_OutsideTextBounds::roomShowsWithinAFrame()
{
    QFETCH(int, place);
    QFETCH(QString, payload);
    TextMessage message = TranscriptFixture::message(1, Author::Visitor, QStringLiteral("plain"));
    switch (FloodPlace(place)) {
    case FloodPlace::VisitorText:
        message.m_text = payload;
        break;
    case FloodPlace::Nickname:
        message.m_nickName = payload;
        break;
    case FloodPlace::SystemText:
        message = TranscriptFixture::message(1, Author::System, payload.toHtmlEscaped());
        break;
    case FloodPlace::Translation:
        message.m_translatedText = payload;
        break;
    }
    {
        // The first room of each kind pays once for what every later one
        // finds ready: the fonts of its characters, the memory of a long
        // message's lines, the threads that paint a scroll bar.
        TranscriptFixture warm(QStringLiteral("bounds-warm"));
        warm.post(message);
        warm.openPane(QSize(500, 400));
        warm.pane->grab();
    }
    TranscriptFixture f(QStringLiteral("bounds"));
    f.post(message);
    const double cpuMs = cpu_time::of([&] {
        f.openPane(QSize(500, 400));
        f.pane->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);

    TextMessageWidget* bubble = f.widgets().constFirst();
    const QString shown
        = FloodPlace(place) == FloodPlace::Nickname ? bubble->nicknameWidget()->shownText() : bubble->contentWidget()->plainText();
    QVERIFY(!shown.contains(QChar(0x202E)));
    QVERIFY(shown.size() <= OutsideText::LongestText * 2 + 100);
    if (payload.contains(QChar(0x202E)))
        QVERIFY2(shown.contains(QStringLiteral("setup<U+202E>gnp.exe")), qPrintable(shown));
    if (payload.contains(OpenEmbedding)) {
        // Closed or isolated where the value ends.
        const qsizetype end = shown.indexOf(QStringLiteral("cd")) + 2;
        QVERIFY2(shown.at(end) == EmbeddingEnd || shown.at(end) == QChar(OutsideText::PopDirectionalIsolate), qPrintable(shown));
    }
    if (payload.contains(QChar(0x2028))) {
        for (const char* code : { "<U+0007>", "<U+009B>" })
            QVERIFY2(shown.contains(QLatin1String(code)), qPrintable(shown));
        // A separator from outside breaks no line: a code in the text, a mark in the one-line caption.
        for (const char16_t separator : { u'\u0085', u'\u2028', u'\u2029' })
            QVERIFY2(!shown.contains(QChar(separator)), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("<U+2028>")) || shown.contains(QChar(OutsideText::LineBreakMark)));
    }
    // Drawn inside the pane.
    const QRect inViewport(bubble->mapTo(f.pane->scrollArea()->viewport(), QPoint(0, 0)), bubble->size());
    QVERIFY(inViewport.right() < f.pane->scrollArea()->viewport()->width());
    if (FloodPlace(place) == FloodPlace::Nickname)
        QVERIFY(bubble->nicknameWidget()->geometry().right() < bubble->width());
}

void tst_OutsideTextBounds::longNicknameIsElidedBeforeTheTime()
{
    TranscriptFixture f(QStringLiteral("elided"));
    const QString time = TextMessageItem::formatTime(baseTime());
    f.post(
        TranscriptFixture::message(1, Author::Visitor, QStringLiteral("Hi"), baseTime(), 0, QString(), QString(1000000, QLatin1Char('N'))));
    f.post(TranscriptFixture::message(2, Author::Colleague, QStringLiteral("Hello"), baseTime(), 0, QString(), QStringLiteral("Ann")));
    f.openPane(QSize(500, 400));
    f.pane->grab();
    TextMessageUserNicknameWidget* longOne = f.widgets().at(0)->nicknameWidget();
    QVERIFY(longOne->geometry().right() < f.widgets().at(0)->width());
    QVERIFY2(longOne->shownText().endsWith(time), qPrintable(longOne->shownText().right(40)));
    QVERIFY(longOne->shownText().contains(QChar(0x2026)));
    QVERIFY(longOne->fontMetrics().horizontalAdvance(longOne->shownText()) <= longOne->width() + 2);
    // A nickname that fits is drawn whole.
    TextMessageUserNicknameWidget* shortOne = f.widgets().at(1)->nicknameWidget();
    QCOMPARE(shortOne->shownText(), shortOne->text());
}

void tst_OutsideTextBounds::copyKeepsTheWholeText()
{
    MenuFixture f(QStringLiteral("copy"));
    const QString payload = QStringLiteral("setup\u202Egnp.exe ") + QString(30000, QLatin1Char('x'));
    f.post(TranscriptFixture::message(1, Author::Visitor, payload));
    f.openPane();
    QVERIFY(f.widgetOf(1)->plainText().size() < payload.size());
    MenuFixture::action(f.menuAt(f.textOf(1)).get(), QStringLiteral("copyMessageText"))->trigger();
    QCOMPARE(clipboardText(), payload);
    MenuFixture::action(f.menuAt(QPoint(1, 1)).get(), QStringLiteral("copyChatText"))->trigger();
    QVERIFY(clipboardText().endsWith(QStringLiteral("\r\n") + payload));
}

TALVORA_TEST_CLASS(tst_OutsideTextBounds)
#include "tst_outsidetextbounds.moc"
