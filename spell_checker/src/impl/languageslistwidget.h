#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class LayoutFitter;
class MCheckBox;

namespace spell_checker_impl {

/// The check list of every available dictionary, in three, two or one
/// columns, whichever is the widest that fits. Each toggle is announced at
/// once; the list has no OK button.
class LanguagesListWidget : public QWidget
{
    Q_OBJECT

public:
    /// One check box per name, in the map's order.
    LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent);

    /// Each check box's dictionary name and state.
    QMap<QString, bool> languages() const;
    /// What a dictionary is shown as: its folder's name, in which dictionaries
    /// name their language in that language, except the Romanian one, whose
    /// folder keeps the English name its letter mending looks for.
    static QString displayName(const QString& dictionaryName);
    const QList<MCheckBox*>& checkBoxes() const { return m_checkBoxes; }

    /// The three-column arrangement's size.
    QSize sizeHint() const override;

Q_SIGNALS:
    void changed();

private:
    /// Fills the columns top to bottom, left to right.
    void relayout(int columns);

    QList<MCheckBox*> m_checkBoxes; // Owned (children), in creation order.
    LayoutFitter* m_fitter = nullptr; // Owned (child).
};

} // namespace spell_checker_impl
