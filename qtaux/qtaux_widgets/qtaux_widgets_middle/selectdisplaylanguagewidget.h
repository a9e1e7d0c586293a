#pragma once

#include "qtaux_core_base/tr.h"

#include <QList>
#include <QWidget>

class MCheckBox;

/// The column of radio buttons from which the display language is chosen;
/// the current display language starts selected.
class SelectDisplayLanguageWidget : public QWidget
{
    Q_OBJECT

public:
    SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages, QWidget* parent);

    /// The first checked button's language, English when none is checked.
    Tr::LanguageId selectedDisplayLanguage() const;
    /// A language without a button changes nothing.
    void setSelectedDisplayLanguage(Tr::LanguageId language);

    const QList<MCheckBox*>& radioButtons() const { return m_radioButtons; }

Q_SIGNALS:
    /// Once for each button that becomes checked; receivers read
    /// selectedDisplayLanguage() for the choice.
    void displayLanguageSelected(Tr::LanguageId language);

public Q_SLOTS:
    void onRadioButtonToggled(bool checked);

private:
    QList<MCheckBox*> m_radioButtons; // Owned through the parent chain.
};
