/*
 * Tests which stretches of a text get the emoji font, as start and length in UTF-16 units, and
 * that the font has the expected family and size.
 */
#include "qtaux_gui/emojiutil.h"

#include "qtaux_gui/typography.h"

#include "test_support/testrunner.h"

#include <QTest>

using Ranges = QList<QPair<int, int>>;

class tst_EmojiUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createFormatRanges_data();
    void createFormatRanges();
};

void tst_EmojiUtil::createFormatRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("ranges");

    // Outside the basic plane, so each of these emoji takes two UTF-16 units.
    const QString face = QString::fromUtf16(u"\U0001F60A");
    const QString thumb = QString::fromUtf16(u"\U0001F44D");
    // clang-format off
    QTest::newRow("two letters, two emoji, a letter") << "ab" + face + thumb + "c" << Ranges { { 2, 4 } };
    // The letters sit at 0 and 3, the emoji at 1-2 and 4-5. In the row above, adjacent emoji merge
    // into one range.
    QTest::newRow("letter, emoji, letter, emoji") << "a" + face + "b" + thumb << Ranges { { 1, 2 }, { 4, 2 } };
    QTest::newRow("emoji only") << face << Ranges { { 0, 2 } };
    // Both special characters fit in one unit each, so even the heart gets no range.
    QTest::newRow("no astral characters") << QString::fromUtf16(u"caf\u00E9 \u2764") << Ranges {};
    QTest::newRow("empty") << QString() << Ranges {};
    // clang-format on
}

void tst_EmojiUtil::createFormatRanges()
{
    QFETCH(QString, text);
    QFETCH(Ranges, ranges);

    QFont font;
    font.setPointSize(13);
    QTextLayout layout(text, font);
    const QList<QTextLayout::FormatRange> formats = EmojiUtil::createFormatRanges(&layout);
    Ranges actual;
    for (const QTextLayout::FormatRange& range : formats) {
        actual.append({ range.start, range.length });
        QCOMPARE(range.format.font().family(), Typography::global()->emojiFont().family());
        // The size must follow the layout's own font, here 13 points.
        QCOMPARE(range.format.font().pointSizeF(), Typography::emojiFont(font).pointSizeF());
    }
    QCOMPARE(actual, ranges);
}

TALVORA_TEST_CLASS(tst_EmojiUtil)
#include "tst_emojiutil.moc"
