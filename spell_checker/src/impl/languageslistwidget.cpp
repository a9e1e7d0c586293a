/*
 * Shows one check box per dictionary and arranges the boxes in a grid. They are created once, in
 * the constructor, while relayout replaces only the grid around them, through the callbacks given
 * to the LayoutFitter. The boxes themselves hold the selection, and languages() reads it back from
 * them.
 */
#include "spell_checker/src/impl/languageslistwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/layoutfitter.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "spell_checker/src/impl/hunspelldictionary.h"
#include "spell_checker/src/impl/spellcheckermsg.h"

#include <QGridLayout>

namespace spell_checker_impl {

namespace {

constexpr int CheckBoxMinimumWidthInDip = 150;
constexpr int GridMarginInDip = 6;

} // namespace

LanguagesListWidget::LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(Msg::choose_languages());
    const int minimumWidth = DpiInfo(this).dipToLogicalX(CheckBoxMinimumWidthInDip);
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        auto* box = new MCheckBox(displayName(it.key()), this);
        // The dictionary's name, which the settings store.
        box->setObjectName(it.key());
        box->setMinimumWidth(minimumWidth);
        // Set before the connection below, so that filling in the initial state does not emit
        // changed.
        box->setChecked(it.value());
        connect(box, &MCheckBox::toggled, this, &LanguagesListWidget::changed);
        m_checkBoxes.append(box);
    }
    m_fitter = new LayoutFitter({ [this] { relayout(3); }, [this] { relayout(2); }, [this] { relayout(1); } }, this);
}

// Keyed by object name and not by caption, since displayName can make the two differ.
QMap<QString, bool> LanguagesListWidget::languages() const
{
    QMap<QString, bool> result;
    for (const MCheckBox* box : m_checkBoxes)
        result.insert(box->objectName(), box->isChecked());
    return result;
}

QString LanguagesListWidget::displayName(const QString& dictionaryName)
{
    return dictionaryName == HunspellDictionary::romanianName() ? QStringLiteral("Română") : dictionaryName;
}

QSize LanguagesListWidget::sizeHint() const
{
    return m_fitter->sizeHint();
}

void LanguagesListWidget::relayout(int columns)
{
    // A widget takes no new layout while it still has one. Deleting the grid leaves the boxes
    // alive, as they are children of this widget.
    delete layout();
    auto* grid = new QGridLayout(this);
    const int gap = DpiInfo(this).dipToLogicalY(GridMarginInDip);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setSpacing(gap);
    const int count = int(m_checkBoxes.size());
    if (columns <= 0 || count == 0)
        return;
    // Rounded up: 7 boxes in 3 columns need (7 + 2) / 3 = 3 rows, and the box at index 4 goes to
    // row 1, column 1.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i)
        grid->addWidget(m_checkBoxes.at(i), i % rows, i / rows);
}

} // namespace spell_checker_impl
