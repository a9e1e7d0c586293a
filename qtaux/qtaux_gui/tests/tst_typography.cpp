/*
 * Checks which fonts are chosen for body text, monospaced text and emoji, and how emoji are
 * rendered to images. The font checks compare what a QFont asks for with what QFontInfo says was
 * really matched, so a silent substitution is noticed. The expectations name concrete families, so
 * the tests depend on the fonts installed. The image tests also watch a counter of size searches,
 * which makes the sides they use and the order they run in matter.
 */
#include "qtaux_gui/typography.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

namespace {

// The code point lies beyond U+FFFF and takes two UTF-16 units, so code that handles one QChar at
// a time would split it.
const QString SmilingFace = QString::fromUtf16(u"\U0001F60A");
// U+FE0F is the variation selector that asks for the emoji form of the heart, which otherwise may
// be shown as a plain text symbol.
const QString RedHeart = QString::fromUtf16(u"\u2764\uFE0F");

} // namespace

class tst_Typography : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontsOfTheApplication();
    void monospacedFamilyIsFixedPitch_data();
    void monospacedFamilyIsFixedPitch();
    void emojiFontIsTheColourEmojiFont();
    void emojiFontMatchesTextFont_data();
    void emojiFontMatchesTextFont();
    void emojiImageTooSmall_data();
    void emojiImageTooSmall();
    void emojiImageMeasuresOncePerSide();
    void emojiImageIsInColour_data();
    void emojiImageIsInColour();
};

void tst_Typography::fontsOfTheApplication()
{
    const Typography* typography = Typography::global();
    QCOMPARE(Typography::global(), typography);
    QCOMPARE(typography->bodyFont(nullptr), QGuiApplication::font());
    QCOMPARE(typography->textEditFont(nullptr), QGuiApplication::font());
    const QFont mono = typography->monospacedFont();
    QVERIFY(QFontInfo(mono).fixedPitch());
    // Named by the family it gets, not by a generic name: the text editor
    // takes the family alone.
    QCOMPARE(QFontInfo(mono).family(), mono.family());
    // Only the family differs from the application font; the size is taken over.
    QCOMPARE(mono.pointSizeF(), QGuiApplication::font().pointSizeF());
}

void tst_Typography::monospacedFamilyIsFixedPitch_data()
{
    // All rows expect the same family, so it must be installed. The rows differ in why the
    // preferred font is kept or replaced.
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("family");

    // clang-format off
    QTest::newRow("fixed pitch") << "DejaVu Sans Mono" << "DejaVu Sans Mono";
    // A generic name resolves to some installed font, and the result must be the name of that
    // font.
    QTest::newRow("the generic name") << "monospace" << "DejaVu Sans Mono";
    QTest::newRow("proportional") << "DejaVu Sans" << "DejaVu Sans Mono";
    // Its letters are of one width, its ideographs twice that: not fixed pitch.
    QTest::newRow("monospaced letters only") << "Noto Sans Mono CJK JP" << "DejaVu Sans Mono";
    // Qt silently substitutes another font for an unknown family, so the name asked for cannot be
    // returned unchecked.
    QTest::newRow("not installed") << "No Such Family" << "DejaVu Sans Mono";
    // clang-format on
}

void tst_Typography::monospacedFamilyIsFixedPitch()
{
    QFETCH(QString, preferred);
    QFETCH(QString, family);

    const QString chosen = qtaux_gui_impl::fixedPitchFamily(QFont(preferred));
    QCOMPARE(chosen, family);
    QVERIFY(QFontInfo(QFont(chosen)).fixedPitch());
}

void tst_Typography::emojiFontIsTheColourEmojiFont()
{
    const QFont emoji = Typography::global()->emojiFont();
    QCOMPARE(emoji.pointSize(), 14);
    // Both this and the size are attributes of the request; the family is checked below against
    // the font really found.
    QCOMPARE(emoji.hintingPreference(), QFont::PreferNoHinting);
    // The font really is installed, not replaced by a fallback.
    QCOMPARE(QFontInfo(emoji).family(), emoji.family());
}

void tst_Typography::emojiFontMatchesTextFont_data()
{
    QTest::addColumn<double>("textPointSize");

    // clang-format off
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("13 pt") << 13.0;
    QTest::newRow("24 pt") << 24.0;
    // clang-format on
}

void tst_Typography::emojiFontMatchesTextFont()
{
    QFETCH(double, textPointSize);

    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPointSizeF(textPointSize);
    // Bold and italic differ from the defaults, so finding them in the emoji font proves they were
    // taken from here.
    text.setWeight(QFont::Bold);
    text.setItalic(true);

    // For 9 pt text the resulting size must lie between 7.2 and 14.4 pt.
    const QFont emoji = Typography::emojiFont(text);
    QCOMPARE(emoji.family(), Typography::global()->emojiFont().family());
    // Attributes the emoji font leaves open come from the text font.
    QCOMPARE(emoji.weight(), QFont::Bold);
    QVERIFY(emoji.italic());
    // About a third larger than the text, less what the emoji overshoots.
    QVERIFY2(emoji.pointSizeF() > textPointSize * 0.8 && emoji.pointSizeF() < textPointSize * 1.6,
        qPrintable(QString::number(emoji.pointSizeF())));

    QFont larger = text;
    // Doubling the text must enlarge the emoji, but the exact factor is left open.
    larger.setPointSizeF(textPointSize * 2);
    QVERIFY(Typography::emojiFont(larger).pointSizeF() > emoji.pointSizeF());
}

void tst_Typography::emojiImageTooSmall_data()
{
    QTest::addColumn<int>("side");

    // clang-format off
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -8;
    // clang-format on
}

void tst_Typography::emojiImageTooSmall()
{
    QFETCH(int, side);

    LogCapture log;
    QVERIFY(Typography::emojiFromEmojiFont(SmilingFace, side).isNull());
    // Sides that are too small, including 1, are refused silently with a null image.
    QCOMPARE(log.count(), 0);
}

void tst_Typography::emojiImageMeasuresOncePerSide()
{
    // Only the difference from this value is checked, because the counter covers the whole
    // process. Side 32 must not be rendered by a test that runs earlier, or the first call would
    // find its size already known and the count would not rise.
    const int before = qtaux_gui_impl::emojiSizeSearchCount();
    const QImage first = Typography::emojiFromEmojiFont(SmilingFace, 32);
    QCOMPARE(qtaux_gui_impl::emojiSizeSearchCount(), before + 1);
    // Another emoji of the same side needs no new search: the size found depends on the side and
    // not on the character.
    const QImage second = Typography::emojiFromEmojiFont(RedHeart, 32);
    QCOMPARE(qtaux_gui_impl::emojiSizeSearchCount(), before + 1);
    const QImage third = Typography::emojiFromEmojiFont(SmilingFace, 32);
    QCOMPARE(qtaux_gui_impl::emojiSizeSearchCount(), before + 1);
    QCOMPARE(third, first);

    QCOMPARE(first.size(), QSize(32, 32));
    QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!second.isNull());
    // One pixel more is a new side and costs exactly one search. The image itself is not needed.
    Typography::emojiFromEmojiFont(SmilingFace, 33);
    QCOMPARE(qtaux_gui_impl::emojiSizeSearchCount(), before + 2);
}

void tst_Typography::emojiImageIsInColour_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<int>("side");

    // clang-format off
    QTest::newRow("smiling face, 64") << SmilingFace << 64;
    QTest::newRow("smiling face, 20") << SmilingFace << 20;
    QTest::newRow("red heart, 48") << RedHeart << 48;
    // clang-format on
}

void tst_Typography::emojiImageIsInColour()
{
    QFETCH(QString, emoji);
    QFETCH(int, side);

    const QImage image = Typography::emojiFromEmojiFont(emoji, side);
    QCOMPARE(image.size(), QSize(side, side));
    // A monochrome glyph would give only shades of the pen colour (black);
    // a colour glyph has strongly saturated opaque pixels.
    int colourful = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Requiring full alpha leaves out the blended edge pixels. Black and grey have
            // saturation 0, so a glyph drawn in the pen colour counts nothing.
            if (pixel.alpha() == 255 && pixel.hsvSaturation() > 150 && pixel.value() > 150)
                ++colourful;
        }
    }
    // At least a twentieth of the area must be exceeded, in integer division: 204 pixels for side
    // 64, 115 for 48 and 20 for 20.
    QVERIFY2(colourful > side * side / 20, qPrintable(QString::number(colourful)));
}

TALVORA_TEST_CLASS(tst_Typography)
#include "tst_typography.moc"
