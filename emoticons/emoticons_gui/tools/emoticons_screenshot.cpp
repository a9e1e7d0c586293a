// Draws a text edit holding emoticons of every category, typed signs among
// them, and saves it as a PNG, for looking at the real rendering on a display
// (e.g. under xvfb-run). Usage: emoticons_screenshot <file.png>

#include "emoticon.h"
#include "emoticoncategory.h"
#include "emoticonlist.h"
#include "emoticonutils.h"
#include "impl/emoticonutilsimpl.h"

#include <QApplication>
#include <QPixmap>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int EmoticonsPerCategory = 12;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: emoticons_screenshot <file.png>\n");
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[1]);

    QTextEdit edit;
    edit.setObjectName(QStringLiteral("emoticonsTextEdit"));
    edit.resize(760, 420);
    QFont font = edit.font();
    font.setPixelSize(18);
    edit.document()->setDefaultFont(font);
    EmoticonUtils::prepareDocument(edit.document(), edit.viewport());

    const EmoticonList* list = EmoticonList::instance();
    QTextCursor cursor(edit.document());
    bool first = true;
    for (const QString& name : list->categoryNames()) {
        if (!first)
            cursor.insertBlock();
        first = false;
        const EmoticonCategory* category = list->findCategoryByName(name);
        QString line = category->displayName() + QStringLiteral(": ");
        for (const Emoticon* emoticon : category->emoticons().mid(0, EmoticonsPerCategory))
            line += emoticon->unicode();
        cursor.insertText(line);
    }
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Typed: hello :-) (a) ;) :-P (*) (pi) and a link: "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://host.test/"));
    link.setForeground(Qt::blue);
    link.setFontUnderline(true);
    cursor.insertText(QStringLiteral("(a) :-)"), link);

    // As the message editor does with typed signs, then as the message pane does with Unicode text.
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    const QList<EmoticonSearchResult> signs = EmoticonUtils::findSymbolicEmoticons(all);
    for (auto it = signs.crbegin(); it != signs.crend(); ++it) {
        QTextCursor at(edit.document());
        at.setPosition(it->position);
        at.setPosition(it->position + int(it->text.size()), QTextCursor::KeepAnchor);
        emoticons_impl::EmoticonUtilsImpl::insertTextEmoticon(at, it->emoticon, it->text);
    }
    EmoticonUtils::substituteAll(edit.document());

    edit.show();
    int status = 1;
    QTimer::singleShot(300, &app, [&] {
        status = edit.grab().save(fileName) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
