// libFuzzer entry for what a bubble makes of a message from outside: the
// text of a visitor, a colleague or the service (its markup, its links to
// uploaded files) and a translation, turned into what the bubble shows and
// laid out at a bubble's width; and the scan of a text for emoticons, Unicode
// and typed. Besides no crash, hang or sanitizer report, the bubble must stay
// as narrow as it is allowed, draw the same lines with and without its text
// document, give back the text it shows, and the emoticons found must be
// where they are said to be and give back what they replaced.

#include "emoticon.h"
#include "emoticonutils.h"
#include "model_entities/textmessage.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/fuzzinput.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessageitem.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QApplication>
#include <QDir>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace text_message_pane_impl;

namespace {

constexpr qint64 RoomId = 5;

[[noreturn]] void violated(const char* what, const QString& text)
{
    fuzz_input::violated("Message text", what, text);
}

struct Bench
{
    Bench()
        : fixture(QStringLiteral("fuzz"))
    {
        fixture.network->fileTransferTemplate = QNetworkRequest(QUrl(QStringLiteral("https://files.example/file-transfer/upload")));
        fixture.signIn();
        fixture.addRoom(RoomId);
    }

    view_context_test::ViewContextFixture fixture;
};

Bench* bench = nullptr;

// The first byte: bits 0-1 the author (visitor, colleague, service, service
// with its markup escaped), bit 2 the rest repeated up to the longest text a
// bubble shows, so that a cost growing faster than the text shows within one
// run, bit 3 a translation after the first U+001F, bits 4-7 the bubble's
// width. The rest is UTF-8.
struct Input
{
    TextMessageType::Value type = TextMessageType::VisitorMessage;
    qint64 authorId = 31;
    QString text;
    QString translation;
    int width = 0;
};

Input inputFrom(const uint8_t* data, size_t size)
{
    Input input;
    if (size == 0)
        return input;
    const uint8_t mode = data[0];
    QString rest = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (mode & 4)
        rest = fuzz_input::repeatedTo(rest, OutsideText::LongestText + 100);
    if (mode & 8) {
        const qsizetype separator = rest.indexOf(QChar(0x1F));
        input.translation = separator < 0 ? QString() : rest.mid(separator + 1);
        rest.truncate(separator < 0 ? rest.size() : separator);
    }
    switch (mode & 3) {
    case 0:
        break;
    case 1:
        input.type = TextMessageType::OperatorMessage;
        input.authorId = view_context_test::MyOperatorNumber;
        break;
    case 2:
        input.type = TextMessageType::SystemMessage;
        input.authorId = 0;
        break;
    case 3:
        input.type = TextMessageType::SystemMessage;
        input.authorId = 0;
        rest = rest.toHtmlEscaped();
        break;
    }
    input.text = rest;
    input.width = 40 + (mode >> 4) * 40;
    return input;
}

void checkBubble(const Input& input)
{
    const TextMessage message(
        1, RoomId, input.authorId, 1000, 0, 700, QStringLiteral("Nick"), 0, input.text, input.translation, input.type, 1);
    const TextMessageItem item = TextMessageItem::createFrom(bench->fixture.context.get(), message);
    if (item.isNull)
        violated("no item for a message", input.text);
    // Markup escaped for a system line can be some times its text.
    if (item.content.size() > 8 * OutsideText::LongestText || item.translatedContent.size() > 2 * OutsideText::LongestText)
        violated("the text shown is not bounded", input.text);
    TextMessageContentWidget widget(RoomId, bench->fixture.context.get(), item, nullptr);
    widget.setTextWidth(input.width);
    const QSize light = widget.sizeHint();
    // An image wider than the bubble is fitted once loaded; none loads here.
    if (light.width() > input.width + 1)
        violated("the text is wider than the bubble", input.text);
    const bool wasLight = !widget.usesDocument();
    const QString shown = widget.plainText();
    QTextDocument* document = widget.document();
    if (document == nullptr)
        violated("no document", input.text);
    if (wasLight && widget.sizeHint() != light) {
        std::fprintf(stderr, "  %dx%d without a document, %dx%d with it, at %d\n", light.width(), light.height(), widget.sizeHint().width(),
            widget.sizeHint().height(), input.width);
        violated("the lines drawn without a document differ from the document's", input.text);
    }
    if (wasLight && widget.plainText() != shown)
        violated("the text given back differs with the document", input.text);
    if (item.contentFormat == int(TextMessageItem::ContentFormat::PlainText) && item.translatedContent.isEmpty()
        && !item.content.contains(QChar::ObjectReplacementCharacter) && shown != item.content)
        violated("a person's text given back differs from the text shown", input.text);
    widget.select(QRect(QPoint(0, 0), widget.sizeHint()));
    (void)widget.selection();
}

// The scan of a person's text for emoticons, as the editor and the bubble do it.
void checkEmoticons(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    const QString before = document.toPlainText();
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    const QString selected = all.selectedText();
    // In order, each where its text is.
    const auto checkFound = [&](const QList<EmoticonSearchResult>& results) {
        int end = 0;
        for (const EmoticonSearchResult& found : results) {
            if (found.position < end || found.emoticon == nullptr)
                violated("emoticons found out of order or without an emoticon", text);
            if (QStringView(selected).mid(found.position, found.text.size()) != found.text)
                violated("an emoticon found where its text is not", text);
            end = found.position + int(found.text.size());
        }
    };
    const QList<EmoticonSearchResult> unicode = EmoticonUtils::findUnicodeEmoticons(all);
    checkFound(unicode);
    if (EmoticonUtils::hasUnicodeEmoticons(text) == unicode.isEmpty())
        violated("the quick look and the scan disagree", text);
    checkFound(EmoticonUtils::findSymbolicEmoticons(all));
    EmoticonUtils::substituteAll(&document);
    QTextCursor replaced(&document);
    replaced.select(QTextCursor::Document);
    if (!before.contains(QChar::ObjectReplacementCharacter) && EmoticonUtils::extractRecoveredEmoticonsPlainText(replaced) != before)
        violated("the text with its emoticons as pictures does not give the text back", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    bench = new Bench;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input input = inputFrom(data, size);
    checkBubble(input);
    if (input.type != TextMessageType::SystemMessage)
        checkEmoticons(OutsideText::multiLine(input.text));
    return 0;
}
