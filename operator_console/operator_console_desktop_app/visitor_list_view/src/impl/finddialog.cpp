/*
 * Lets the user enter a phrase to find and keeps a list of recent phrases in a file. On every show
 * the list is read from disk into m_phrases and copied to the combo box. Pressing Find moves the
 * phrase to the front, rewrites the file, refills the box and then emits findPressed(), after
 * which the listener can read the phrase and the case option. Find leaves the dialog open.
 */
#include "visitor_list_view/src/impl/finddialog.h"

#include "visitor_list_view/src/impl/msg.h"

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/mcombobox.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

namespace {

// Widens a button by two blanks on either side of its caption: "Find" becomes 8 characters long.
QString padded(const QString& text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

} // namespace

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent, WidgetUtil::defaultDialogWindowFlags())
    , m_phraseBox(new MComboBox(this))
    , m_findButton(new MButton(padded(Msg::find()), this))
    , m_cancelButton(new MButton(padded(Msg::cancel()), this))
    , m_caseSensitive(new QCheckBox(Msg::case_sensitive(), this))
{
    setObjectName(QStringLiteral("findDialog"));
    new MPaletteWatcher(this);
    setWindowTitle(Msg::find_ellipsis());
    m_phraseBox->setObjectName(QStringLiteral("phraseBox"));
    m_phraseBox->setEditable(true);
    // Phrases are listed by the dialog, not added by Enter.
    m_phraseBox->setInsertPolicy(QComboBox::NoInsert);
    m_findButton->setObjectName(QStringLiteral("findButton"));
    // Enter in the dialog presses the default button, but not while it is disabled, as it is until
    // text arrives.
    m_findButton->setDefault(true);
    m_findButton->setEnabled(false);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_caseSensitive->setObjectName(QStringLiteral("caseSensitive"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(new QLabel(Msg::find_what_colon(), this));
    layout->addWidget(m_phraseBox);
    layout->addSpacing(10);
    layout->addWidget(m_caseSensitive);
    layout->addSpacing(10);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addSpacing(20);
    buttons->addWidget(m_findButton);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(20);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_findButton, &QPushButton::clicked, this, &FindDialog::onFindPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_phraseBox, &QComboBox::editTextChanged, this, &FindDialog::onTextChanged);
}

QString FindDialog::getFindText() const
{
    return m_phraseBox->currentText();
}

bool FindDialog::isCaseSensitive() const
{
    return m_caseSensitive->isChecked();
}

// Blanks alone do not count as a phrase, though getFindText() returns the text untrimmed.
void FindDialog::onTextChanged(const QString& text)
{
    m_findButton->setEnabled(!text.trimmed().isEmpty());
}

void FindDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_phraseBox->setFocus();
    loadSearchPhrases();
    updateComboBoxListPhrases();
}

// Clearing first means that a missing, empty or unreadable file leaves an empty list, not the
// previous one.
void FindDialog::loadSearchPhrases()
{
    m_phrases.clear();
    const QString path = pathToSavedPhrases();
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open user saved search phrases file:" << path << "; error:" << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return;
    // For example, "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece, which gives the
    // phrases "a" and "b". Lines ending in "\n" alone are read too.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // What follows a final line end is no line.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        if (line.endsWith('\r'))
            line.chop(1);
        m_phrases.append(QString::fromUtf8(line));
    }
}

void FindDialog::updateComboBoxListPhrases()
{
    m_phraseBox->clear();
    m_phraseBox->addItems(m_phrases);
    // The box's text changed with its list; the Find button follows it even where no signal came.
    onTextChanged(m_phraseBox->currentText());
}

// The text is copied before the box is refilled. The phrase then stands first in the list, and the
// signal goes out last, when box and file are up to date.
void FindDialog::onFindPressed()
{
    const QString text = m_phraseBox->currentText();
    addNewOrUpdatePhrase(text);
    updateComboBoxListPhrases();
    Q_EMIT findPressed();
}

// Removing before prepending moves a known phrase to the front: searching c in a, b, c gives c, a,
// b. The comparison respects case, so "Error" and "error" are kept separately.
void FindDialog::addNewOrUpdatePhrase(const QString& phrase)
{
    m_phrases.removeAll(phrase);
    m_phrases.prepend(phrase);
    // A loop, because a loaded file may hold more than one phrase too many.
    while (m_phrases.size() > MaxSavedPhrases)
        m_phrases.removeLast();
    saveSearchPhrases();
}

// Rewrites the whole file. If it cannot be opened, the new list lasts only until the next show
// reloads it.
void FindDialog::saveSearchPhrases()
{
    const QString path = pathToSavedPhrases();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCritical().noquote() << "Cannot create user saved search phrases file:" << path << "; error:" << file.errorString();
        return;
    }
    QByteArray bytes;
    for (const QString& phrase : std::as_const(m_phrases))
        bytes += phrase.toUtf8() + "\r\n";
    file.write(bytes);
    file.flush();
}

QString FindDialog::pathToSavedPhrases()
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the location would
    // stay untouched.
    const QString folder = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QStringLiteral("saved_search_phrases"));
    // A failure is only logged; the path is still returned, and opening the file then reports its
    // own error.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qCritical().noquote() << "Cannot create folder for user saved search phrases:" << folder;
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("phrases.ssp"));
}

} // namespace visitor_list_view_impl
