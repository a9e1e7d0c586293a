/*
 * Checks a text field made of an editor, an optional label and info button, and an overlay that
 * draws the required marker, the ring and the reason for a rejection. A validator drives most of
 * it: setting one, or changing the text under one, decides what the overlay shows and how much
 * room the field asks for. The other tests cover text from outside, the context menu and the
 * clipboard, for single-line and multi-line editors. Each test gets a new window with a vertical
 * layout.
 */
#include "qtaux_widgets_base/mtextfield.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_core_middle/abstractinputvalidator.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "test_support/htmlpayloads.h"
#include "test_support/imagecontrast.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The texts in menu order without separators; with enabledOnly, just those that can be chosen.
QStringList visibleEntries(QMenu* menu, bool enabledOnly)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible() && (!enabledOnly || action->isEnabled()))
            texts.append(action->text());
    }
    return texts;
}

QMenu* openMenu(MTextField* field)
{
    field->createContextMenu(QPoint(10, 10));
    // The new menu is found as a direct child of the field, which leaves out menus belonging to
    // deeper widgets. Children are listed in order of creation, so the last is the one just
    // opened.
    QList<QMenu*> menus = field->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

class tst_MTextField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void outsideTextRoundTrips_data();
    void outsideTextRoundTrips();
    void editorTypes();
    void requiredEmptyFieldShowsTheAsterisk_data();
    void requiredEmptyFieldShowsTheAsterisk();
    void everyRejectedFieldTellsWhyWithoutOverlapping();
    void rejectionReadsOnItsBand_data();
    void rejectionReadsOnItsBand();
    void validatorBringsItsInfoButton();
    void removingTheValidatorClearsTheMessage();
    void contextMenu_data();
    void contextMenu();
    void copiesTheSelectionOrEverything();
    void labelAndVisibility();

private:
    QWidget* m_window = nullptr;
};

void tst_MTextField::init()
{
    m_window = new QWidget;
    m_window->resize(400, 300);
    // Installs itself on the window. Tests that show a field add it through layout(), and others
    // only use the window as a parent.
    new QVBoxLayout(m_window);
}

void tst_MTextField::cleanup()
{
    // Deletes the fields made with new. Those on the stack are gone by now and have removed
    // themselves from the window.
    delete m_window;
}

void tst_MTextField::outsideTextRoundTrips_data()
{
    QTest::addColumn<int>("editorType");
    QTest::addColumn<QString>("text");
    // Two rows for a payload, one for each editor type.
    for (const auto& [name, payload] : html_payloads::all()) {
        QTest::addRow("line, %s", name) << int(MTextField::LineEditor) << payload;
        QTest::addRow("text, %s", name) << int(MTextField::TextEditor) << payload;
    }
}

void tst_MTextField::outsideTextRoundTrips()
{
    QFETCH(int, editorType);
    QFETCH(QString, text);
    // The type travels as int in the test data and is turned back here.
    MTextField field(MTextField::EditorType(editorType), m_window);
    QSignalSpy changed(&field, &MTextField::textChanged);
    field.setText(text);
    QCOMPARE(field.text(), text);
    // How often the signal comes is left open, but the last one must carry the complete text.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toString(), text);
    // The line editor has no rich text document to look into, so the checks on formatting are for
    // the text editor.
    if (QTextEdit* edit = field.textEdit()) {
        // Shown as written, never as markup: no image, link or formatting.
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY(!format.isAnchor());
                QVERIFY(!format.isImageFormat());
                // Anything heavier would mean that a bold tag had been interpreted.
                QVERIFY(format.fontWeight() <= QFont::Normal);
            }
        }
        QCOMPARE(edit->document()->toPlainText(), text);
    }
}

void tst_MTextField::editorTypes()
{
    MTextField line(m_window);
    QVERIFY(line.lineEdit() != nullptr);
    // The whole mask must be set; other hints are left open.
    QCOMPARE(line.lineEdit()->inputMethodHints() & 0x46, Qt::InputMethodHints(0x46));
    // Giving focus to the field puts the cursor in its editor.
    QCOMPARE(line.focusProxy(), line.editor());
    QSignalSpy lineReturn(&line, &MTextField::returnPressed);
    QTest::keyClick(line.editor(), Qt::Key_Return);
    QCOMPARE(lineReturn.size(), 1);

    MTextField text(MTextField::TextEditor, m_window);
    QVERIFY(text.textEdit() != nullptr);
    QCOMPARE(text.textEdit()->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(text.textEdit()->inputMethodHints().testFlag(Qt::ImhSensitiveData));
    QSignalSpy textReturn(&text, &MTextField::returnPressed);
    // In a multi-line editor Return belongs to the text, so returnPressed must stay silent whether
    // the key goes to the viewport or to the editor itself.
    QTest::keyClick(text.textEdit()->viewport(), Qt::Key_Return);
    QTest::keyClick(text.editor(), Qt::Key_Return);
    QCOMPARE(textReturn.size(), 0);
    // A text editor has no echo mode to compare, so the call just has to return; the mode is
    // checked on the line editor.
    text.setEchoMode(QLineEdit::Password);
    line.setEchoMode(QLineEdit::Password);
    QCOMPARE(line.lineEdit()->echoMode(), QLineEdit::Password);
}

void tst_MTextField::requiredEmptyFieldShowsTheAsterisk_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_MTextField::requiredEmptyFieldShowsTheAsterisk()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    palette.setInstanceOn(m_window);
    auto* field = new MTextField(m_window);
    m_window->layout()->addWidget(field);
    // A minimum length of 1 is what makes the field required, since the empty text is then
    // invalid.
    field->setInputValidator(new AbstractInputValidator(1, 20));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(field->overlay()->isAsteriskDrawn());
    // An empty required field is marked but not scolded: it has no ring and no message, although
    // isTextValid() is false.
    QVERIFY(!field->overlay()->ringColor().isValid());
    QVERIFY(field->overlay()->supportBar()->supportingText().isEmpty());
    QVERIFY(!field->isTextValid());
    // The marker sits inside the editor's right end, in red.
    QTRY_VERIFY(field->overlay()->geometry().contains(field->editor()->geometry().translated(field->pos()).center()));
    // The overlay is grabbed by itself, so the editor's own pixels cannot pass for the marker.
    const QImage image = field->overlay()->grab().toImage();
    bool red = false;
    // Starts in the middle, as the marker belongs to the right end, and both loops stop at the
    // first hit.
    for (int x = image.width() / 2; x < image.width() && !red; ++x) {
        for (int y = 0; y < image.height() && !red; ++y) {
            const QColor c = image.pixelColor(x, y);
            // Clearly visible and clearly more red than green: with a red of 200, green must stay
            // below 133. Blue is not looked at.
            red = c.alpha() > 100 && c.red() > 120 && c.green() < 2 * c.red() / 3;
        }
    }
    QVERIFY(red);
    // It is the only sign that the field must be filled: as drawn over the
    // field, it stands out at 3:1, as a control's mark must, down to the
    // small fonts where it is a few pixels high.
    const QColor surface = palette.qpalette().color(QPalette::Base);
    for (int pixels : { 10, 11, 12, 13 }) {
        QFont font = field->editor()->font();
        // Set in pixels and not in points, so the sizes do not vary with the screen's DPI.
        font.setPixelSize(pixels);
        field->editor()->setFont(font);
        const QImage drawn = field->overlay()->grab().toImage();
        // Subtracting the half keeps the last column for odd widths: 101 gives a start of 50 and a
        // width of 51.
        const QRect rightHalf(drawn.width() / 2, 0, drawn.width() - drawn.width() / 2, drawn.height());
        // The best pixel counts, since at these sizes most of a glyph's edge is blended with the
        // surface.
        const double best = test_support::strongestContrast(drawn, surface, ColorUtil::contrastRatio, rightHalf);
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 px: %2").arg(pixels).arg(best)));
    }

    // One character meets the minimum, so the marker goes and the text becomes valid.
    field->setText(QStringLiteral("x"));
    QVERIFY(!field->overlay()->isAsteriskDrawn());
    QVERIFY(field->isTextValid());
}

void tst_MTextField::everyRejectedFieldTellsWhyWithoutOverlapping()
{
    auto* first = new MTextField(m_window);
    auto* second = new MTextField(m_window);
    auto* below = new QLineEdit(m_window);
    for (QWidget* widget : { static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(below) })
        m_window->layout()->addWidget(widget);
    first->setInputValidator(new AbstractInputValidator(1, 3));
    second->setInputValidator(new AbstractInputValidator(1, 3));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Focus is given within the active window, and the focus checks below rely on it.
    QApplication::setActiveWindow(m_window);
    // Focus is parked on a third widget, so the messages cannot depend on either field having it.
    below->setFocus();
    QTRY_VERIFY(below->hasFocus());

    first->setText(QStringLiteral("too long"));
    second->setText(QStringLiteral("far too long"));
    // Neither has focus, and each says why, in the room its field keeps below the editor.
    for (MTextField* field : { first, second }) {
        QVERIFY(field->overlay()->ringColor().isValid());
        // The label exists while there is a reason to show; its absence is what the test later
        // takes as no message.
        auto* message = field->overlay()->supportBar()->findChild<QLabel*>();
        QVERIFY(message != nullptr);
        QVERIFY(message->text().contains(QStringLiteral("Must be max 3 characters long")));
        // The layout may settle only after the event loop has run, so heights and positions are
        // waited for.
        QTRY_VERIFY(field->overlay()->supportBar()->height() > 0);
        QVERIFY(field->overlay()->height() > field->editor()->height() + field->overlay()->supportBar()->height());
    }
    // The overlay is a child of the window like the fields, so their geometries share one
    // coordinate system and can be compared directly.
    QTRY_VERIFY(first->overlay()->geometry().bottom() < second->geometry().top());
    QTRY_VERIFY(second->overlay()->geometry().bottom() < below->geometry().top());

    // Typing in a field and leaving it keeps its reason.
    second->editor()->setFocus();
    QTRY_VERIFY(second->editor()->hasFocus());
    below->setFocus();
    QTRY_VERIFY(below->hasFocus());
    QVERIFY(second->overlay()->supportBar()->findChild<QLabel*>() != nullptr);

    // A mended text takes its reason and the room with it.
    const int rejectedHeight = first->sizeHint().height();
    first->setText(QStringLiteral("ok"));
    QVERIFY(!first->overlay()->ringColor().isValid());
    QVERIFY(first->overlay()->supportBar()->findChild<QLabel*>() == nullptr);
    // The smaller hint is what gives the room back to the layout.
    QTRY_VERIFY(first->sizeHint().height() < rejectedHeight);
}

void tst_MTextField::rejectionReadsOnItsBand_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The validator's pure red is taken as far as the text needs to read on the
// tinted band under the field.
void tst_MTextField::rejectionReadsOnItsBand()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    palette.setInstanceOn(m_window);
    auto* field = new MTextField(m_window);
    m_window->layout()->addWidget(field);
    field->setInputValidator(new AbstractInputValidator(1, 3));
    field->setText(QStringLiteral("too long"));
    MTextFieldSupportBar* bar = field->overlay()->supportBar();
    // The window is not shown in this test, so the bar is opened by hand before its label is
    // looked up.
    bar->setCollapsed(false);
    auto* message = bar->findChild<QLabel*>();
    QVERIFY(message != nullptr);
    // Reads the colour from the message's markup. The pattern accepts lower-case digits, as
    // QColor::name() writes them.
    static const QRegularExpression colour(QStringLiteral("color: (#[0-9a-f]{6})"));
    const QRegularExpressionMatch match = colour.match(message->text());
    QVERIFY(match.hasMatch());
    // The ring colour stands for the band behind the text, and 4.5:1 is the usual minimum for
    // normal text.
    const double ratio = ColorUtil::contrastRatio(QColor::fromString(match.captured(1)), field->overlay()->ringColor());
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void tst_MTextField::validatorBringsItsInfoButton()
{
    MTextField field(m_window);
    QVERIFY(field.infoButton() == nullptr);
    auto* validator = new AbstractInputValidator(1, 20);
    field.setInputValidator(validator);
    // Held in a QPointer because the button is expected to vanish with the validator below.
    QPointer<InfoButton> button = field.infoButton();
    QVERIFY(!button.isNull());
    QCOMPARE(button->text(), validator->requirements());
    // The field adopts the validator, so callers may pass one made with new and forget it.
    QCOMPARE(validator->parent(), &field);
    // The button made for the validator goes with it, even when the validator is deleted from
    // outside.
    delete validator;
    QVERIFY(button.isNull());

    // A field with its own info button keeps it.
    field.setInfoText(QStringLiteral("Own words"));
    // The validator's requirements must not replace words that were set by hand.
    field.setInputValidator(new AbstractInputValidator(1, 20));
    QCOMPARE(field.infoButton()->text(), QStringLiteral("Own words"));
}

void tst_MTextField::removingTheValidatorClearsTheMessage()
{
    MTextField field(m_window);
    field.setInputValidator(new AbstractInputValidator(1, 3));
    field.setText(QStringLiteral("too long"));
    QVERIFY(field.overlay()->ringColor().isValid());
    // The text itself stays too long: without a validator there is nothing to reject it.
    field.setInputValidator(nullptr);
    QVERIFY(!field.overlay()->ringColor().isValid());
    QVERIFY(field.overlay()->supportBar()->supportingText().isEmpty());
    QVERIFY(!field.overlay()->isAsteriskDrawn());
    QVERIFY(field.isTextValid());
}

void tst_MTextField::contextMenu_data()
{
    QTest::addColumn<int>("editorType");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("selectEverything");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("enabled");
    // Expected texts come from the same translations as the menu, so the rows hold in other
    // languages too.
    const QString undo = TrCommon::undo();
    const QString redo = TrCommon::redo();
    const QString cut = TrCommon::cut();
    const QString copy = TrCommon::copy();
    const QString paste = TrCommon::paste();
    const QString all = TrCommon::selectAll();
    const QStringList everything { undo, redo, cut, copy, paste, all };
    // Undo is enabled because the test types its text, and redo is not because nothing has been
    // undone. Cut needs a selection, while copy falls back to the whole text.
    QTest::newRow("plain, nothing selected") << 0 << false << false << false << everything << QStringList { undo, copy, paste, all };
    // With everything selected, Select all has nothing left to do and is disabled.
    QTest::newRow("plain, everything selected") << 0 << false << false << true << everything << QStringList { undo, cut, copy, paste };
    // The text is selected, yet cut and copy stay disabled so that a password cannot leave the
    // field this way.
    QTest::newRow("password") << 0 << true << false << true << everything << QStringList { undo, paste };
    // Entries that would change the text are hidden in a read-only field and not just disabled.
    QTest::newRow("read-only") << 0 << false << true << false << QStringList { copy, all } << QStringList { copy, all };
    QTest::newRow("text editor, read-only") << 1 << false << true << false << QStringList { copy, all } << QStringList { copy, all };
    QTest::newRow("text editor") << 1 << false << false << true << everything << QStringList { undo, cut, copy, paste };
}

void tst_MTextField::contextMenu()
{
    QFETCH(int, editorType);
    QFETCH(bool, password);
    QFETCH(bool, readOnly);
    QFETCH(bool, selectEverything);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, enabled);
    // Paste is enabled only with something to paste, so the clipboard is filled before the menu is
    // built.
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    MTextField field(MTextField::EditorType(editorType), m_window);
    if (password)
        field.setEchoMode(QLineEdit::Password);
    // Typed and not set, since typing leaves an undo step. For a text editor the keys go to the
    // viewport.
    if (editorType == 0)
        QTest::keyClicks(field.editor(), QStringLiteral("typed"));
    else
        QTest::keyClicks(field.textEdit()->viewport(), QStringLiteral("typed"));
    QCOMPARE(field.text(), QStringLiteral("typed"));
    // Made read-only after the typing, which a read-only editor would refuse.
    if (QLineEdit* line = field.lineEdit())
        line->setReadOnly(readOnly);
    else
        field.textEdit()->setReadOnly(readOnly);
    if (selectEverything)
        field.selectAll();
    QMenu* menu = openMenu(&field);
    QVERIFY(menu != nullptr);
    // The menu deletes itself once closed, so the pointer must not be used after close().
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(visibleEntries(menu, false), shown);
    QCOMPARE(visibleEntries(menu, true), enabled);
    menu->close();
}

void tst_MTextField::copiesTheSelectionOrEverything()
{
    MTextField field(m_window);
    field.setText(QStringLiteral("hello world"));
    field.copyFullTextOrSelectionToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello world"));
    // Start 6 and length 5 select "world" in "hello world".
    field.lineEdit()->setSelection(6, 5);
    field.copyFullTextOrSelectionToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("world"));

    MTextField text(MTextField::TextEditor, m_window);
    text.setText(QStringLiteral("one\ntwo"));
    text.selectAll();
    text.copyFullTextOrSelectionToClipboard();
    // QTextCursor separates selected paragraphs with U+2029, so this also checks that a plain
    // newline reaches the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
}

void tst_MTextField::labelAndVisibility()
{
    auto* field = new MTextField(m_window);
    m_window->layout()->addWidget(field);
    field->setLabelText(QStringLiteral("Login"));
    QVERIFY(field->label() != nullptr);
    QCOMPARE(field->label()->text(), QStringLiteral("Login"));
    field->setLabelText(QStringLiteral("Operator login"));
    // A second text goes into the existing label and does not add another.
    QCOMPARE(field->findChildren<MLabel*>().size(), 1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(field->label()->geometry().bottom() < field->editor()->geometry().top());
    // The overlay is the window's child and not the field's, so Qt neither hides nor deletes it
    // along with the field. The field has to do both itself, which the checks below cover.
    QCOMPARE(field->overlay()->parentWidget(), m_window);
    QVERIFY(field->overlay()->isVisible());
    field->hide();
    QVERIFY(!field->overlay()->isVisible());
    field->show();
    QVERIFY(field->overlay()->isVisible());
    QPointer<MTextFieldOverlay> overlay = field->overlay();
    delete field;
    // Null before cleanup() deletes the window, so the overlay went with its field and not with
    // its parent.
    QVERIFY(overlay.isNull());
}

TALVORA_TEST_CLASS(tst_MTextField)

#include "tst_mtextfield.moc"
