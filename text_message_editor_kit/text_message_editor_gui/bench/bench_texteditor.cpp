// The message editor under a long message: a paragraph of 20 000 characters
// with an emoticon sign every 40 characters, spelling checked against the
// system's English (USA) dictionary through the console's spell checker.
//  - 1 000 keys typed at the end and 1 000 in the middle; each key is timed
//    from the press to the end of its handling (substitution, export and
//    highlighting), and again with the event loop's turn after it (layout,
//    painting). Objective: the 95th percentile with the turn under 16 ms.
//  - the paragraph put in on a turn of its own, as a draft is, and the turns
//    after it until the editor has settled (spelling marks, painting): the
//    longest block of the event loop, wall and CPU (objective: none over
//    16 ms).
//  - the undo history's memory after 10 000 keys, typed in runs of 20 with
//    the cursor moved between them so that runs are steps of their own, into
//    a message of 2 000 characters (the history does not depend on the
//    message's length, the time per key does).
// Times are wall-clock and, apart, this thread's processor time, which other
// programs on a shared machine do not inflate.
// Run under the offscreen platform unless another is asked for.
#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckerimpl.h"
#include "spell_checker/src/spellchecker.h"
#include "test_support/benchapplication.h"
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int ParagraphLength = 20000;
constexpr int SignEvery = 40;
constexpr int TimedKeys = 1000;
constexpr int HistoryKeys = 10000;
constexpr int KeysPerRun = 20;
constexpr int HistoryMessageLength = 2000;
constexpr int DraftRepeats = 3;
// Long enough for every slice of the spelling check and the painting after it.
constexpr int SettleMs = 600;

/// The console's spell checker seen through the editor's interface.
class BenchSpellChecker : public TextMessageEditorSpellChecker
{
public:
    explicit BenchSpellChecker(SpellChecker* checker)
        : TextMessageEditorSpellChecker(nullptr)
        , m_checker(checker)
    {
        connect(checker, &SpellChecker::configured, this, &TextMessageEditorSpellChecker::configured);
    }

    bool isEnabled() const override { return m_checker->isEnabled(); }
    bool isWordCorrect(const QString& word) const override { return m_checker->isWordCorrect(word); }
    QList<QString> suggestionList(const QString& word) const override { return m_checker->suggestionList(word); }
    void addWordToUserDictionary(const QString& word) override { m_checker->addWordToUserDictionary(word); }
    QList<TextToken> splitTextIntoTokens(const QString& text) const override
    {
        QList<TextToken> tokens;
        SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
        while (tokenizer.hasNextToken()) {
            const SpellCheckerTextToken token = tokenizer.nextToken();
            tokens.append(TextToken(typeOf(token.type()), token.data(), int(token.charRange().startIndex())));
        }
        return tokens;
    }
    void showSpellCheckerOptions() const override { }
    void setWordIgnored(const QString& word) override { m_checker->ignoreWord(word); }
    bool isSeparator(unsigned short character) const override { return SpellCheckerTextTokenizer::isSeparator(character); }

private:
    static TextToken::Type typeOf(SpellCheckerTextToken::TokenType type)
    {
        switch (type) {
        case SpellCheckerTextToken::Word:
            return TextToken::Word;
        case SpellCheckerTextToken::Url:
            return TextToken::Link;
        case SpellCheckerTextToken::EmailAddress:
            return TextToken::EmailAddress;
        case SpellCheckerTextToken::Separator:
            return TextToken::Separator;
        }
        return TextToken::Separator;
    }

    SpellChecker* m_checker; // Not owned.
};

class BenchViewConfig : public TextMessageEditorViewConfig
{
public:
    BenchViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    { }

    EnterKeyBehavior enterKeyBehavior() const override { return EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter; }
    QFont font(const QPaintDevice*) const override { return QApplication::font(); }
    QFont monospacedFont(const QPaintDevice*) const override { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
    Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
    void setLayoutDirection(Qt::LayoutDirection) override { }
    bool isSymbolicEmoticonsReplaceEnabled() const override { return true; }
    bool isSendFilesAllowed() const override { return true; }
};

QString paragraph(QRandomGenerator& random, int length)
{
    static const QStringList words { "the", "order", "was", "shipped", "today", "and", "should", "arrive", "within", "three", "business",
        "days", "please", "let", "us", "know", "if", "you", "have", "questions", "about", "delivery", "recieve", "adress" };
    QString text;
    while (text.size() < length) {
        QString chunk;
        while (chunk.size() < SignEvery - 3)
            chunk += words.at(random.bounded(int(words.size()))) + QLatin1Char(' ');
        chunk.truncate(SignEvery - 3);
        text += chunk + QStringLiteral(":) ");
    }
    text.truncate(length);
    return text;
}

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Timings
{
    QList<qint64> handled;
    QList<qint64> handledCpu;
    QList<qint64> withEventLoop;
    QList<qint64> withEventLoopCpu;
};

void report(const char* where, Timings timings)
{
    std::sort(timings.handled.begin(), timings.handled.end());
    std::sort(timings.withEventLoop.begin(), timings.withEventLoop.end());
    std::sort(timings.handledCpu.begin(), timings.handledCpu.end());
    std::sort(timings.withEventLoopCpu.begin(), timings.withEventLoopCpu.end());
    const qsizetype n = timings.handled.size();
    std::printf("%s, %lld keys: handled median %.2f ms, 95th %.2f ms, worst %.2f ms; processor time median %.2f ms, worst %.2f ms\n", where,
        qlonglong(n), ms(timings.handled.at(n / 2)), ms(timings.handled.at(n * 95 / 100)), ms(timings.handled.last()),
        ms(timings.handledCpu.at(n / 2)), ms(timings.handledCpu.last()));
    std::printf("  with the event loop's turn (layout, painting): median %.2f ms, 95th %.2f ms, worst %.2f ms (objective: 95th < 16 ms); "
                "processor time median %.2f ms, 95th %.2f ms\n",
        ms(timings.withEventLoop.at(n / 2)), ms(timings.withEventLoop.at(n * 95 / 100)), ms(timings.withEventLoop.last()),
        ms(timings.withEventLoopCpu.at(n / 2)), ms(timings.withEventLoopCpu.at(n * 95 / 100)));
}

/// Types the keys of the text one by one at the cursor, timing each.
void typeTimed(QWidget* edit, const QString& keys, Timings* timings)
{
    QElapsedTimer clock;
    for (const QChar key : keys) {
        const qint64 cpuStart = threadCpuNanoseconds();
        clock.start();
        QTest::keyClick(edit, key.toLatin1());
        timings->handled.append(clock.nsecsElapsed());
        timings->handledCpu.append(threadCpuNanoseconds() - cpuStart);
        QCoreApplication::processEvents();
        timings->withEventLoop.append(clock.nsecsElapsed());
        timings->withEventLoopCpu.append(threadCpuNanoseconds() - cpuStart);
    }
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    BenchApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    ApplicationConfig config(nullptr);
    Profile* profile = config.getOrCreateProfile(QStringLiteral("bench"));
    spell_checker_impl::SpellCheckerImpl::registerConfigSection();
    spell_checker_impl::SpellCheckerConfig section = spell_checker_impl::SpellCheckerConfig::getFrom(profile);
    section.m_dictionaries = { QStringLiteral("English (USA)") };
    section.saveTo(profile);
    SpellChecker checker(profile, nullptr);
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!checker.isWordCorrect(QStringLiteral("recieve")))
                loop.quit();
        });
        poll.start(20);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (checker.isWordCorrect(QStringLiteral("recieve"))) {
        std::printf("Needs the English (USA) dictionary in Resources/lex (install hunspell-en-us, then configure again).\n");
        return 1;
    }
    BenchSpellChecker spelling(&checker);

    BenchViewConfig viewConfig;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    TextMessageEditor* editor = TextMessageEditor::createInstance(&viewConfig, &window);
    layout->addWidget(editor);
    window.resize(700, 400);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::printf("The window was not exposed; layout figures may be off.\n");
    auto* edit = editor->findChild<text_message_editor_gui_impl::TextEditor*>();
    editor->setSpellChecker(&spelling);

    QRandomGenerator random(20240611);
    QElapsedTimer clock;
    clock.start();
    editor->setText(paragraph(random, ParagraphLength));
    QCoreApplication::processEvents();
    std::printf("setText of %d characters with a sign every %d: %.1f ms\n", ParagraphLength, SignEvery, ms(clock.nsecsElapsed()));

    // The paragraph put in again on a turn of its own, as a draft is.
    QList<qint64> draftWall;
    QList<qint64> draftCpu;
    for (int i = 0; i < DraftRepeats; ++i) {
        const QString draft = paragraph(random, ParagraphLength);
        editor->clear();
        QTest::qWait(50);
        app.startRecording();
        QTimer::singleShot(0, &window, [&] { editor->setText(draft); });
        QTest::qWait(SettleMs);
        app.stopRecording();
        draftWall.append(app.longestBlock());
        draftCpu.append(app.longestBlockCpu());
    }
    std::sort(draftWall.begin(), draftWall.end());
    std::sort(draftCpu.begin(), draftCpu.end());
    std::printf("Putting the paragraph in, %d times: longest block min %.2f / median %.2f / max %.2f ms; its CPU time min %.2f / "
                "median %.2f / max %.2f ms (objective: none over 16 ms)\n",
        DraftRepeats, ms(draftWall.first()), ms(draftWall.at(DraftRepeats / 2)), ms(draftWall.last()), ms(draftCpu.first()),
        ms(draftCpu.at(DraftRepeats / 2)), ms(draftCpu.last()));

    // Typing words with a sign now and then, so that substitutions happen too.
    QString keys;
    while (keys.size() < TimedKeys)
        keys += QStringLiteral("thanks for your patience :) ");
    keys.truncate(TimedKeys);

    Timings atEnd;
    edit->moveCursor(QTextCursor::End);
    typeTimed(edit, keys, &atEnd);
    report("Typing at the end", atEnd);

    Timings inMiddle;
    QTextCursor middle = edit->textCursor();
    middle.setPosition(edit->document()->characterCount() / 2);
    edit->setTextCursor(middle);
    typeTimed(edit, keys, &inMiddle);
    report("Typing in the middle", inMiddle);

    // The history after 10 000 keys in runs at different places.
    editor->setText(paragraph(random, HistoryMessageLength));
    QCoreApplication::processEvents();
    const size_t before = heapInUse();
    for (int typed = 0; typed < HistoryKeys; typed += KeysPerRun) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(random.bounded(edit->document()->characterCount() - 1));
        edit->setTextCursor(cursor);
        QTest::keyClicks(edit, keys.mid(typed % (TimedKeys - KeysPerRun), KeysPerRun));
    }
    QCoreApplication::processEvents();
    const size_t withHistory = heapInUse();
    const int steps = edit->undoStack()->count();
    edit->undoStack()->clearStack();
    const size_t withoutHistory = heapInUse();
    std::printf("Undo history after %d keys: %d steps, %.1f KiB (heap %.1f KiB before typing, %.1f KiB after)\n", HistoryKeys, steps,
        double(withHistory - withoutHistory) / 1024, double(before) / 1024, double(withHistory) / 1024);

    CredentialStore::setGlobal(nullptr);
    return 0;
}
