#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class MLabel;
class Profile;

namespace spell_checker_impl {

class LanguagesListWidget;

/// The dictionary chooser of the "Spelling" page: a clickable label naming
/// the selected dictionaries that opens the check list of all available ones
/// over the options widget.
class LanguagesWidget : public QWidget
{
    Q_OBJECT

public:
    /// Offers every dictionary of the dictionaries folder, none selected.
    LanguagesWidget(Profile* profile, QWidget* parent);
    ~LanguagesWidget() override;

    /// Selects exactly the listed names that are available; others are dropped.
    void setSelectedLanguages(const QList<QString>& names);
    /// In the order of the names' UTF-16 code units.
    QList<QString> selectedLanguages() const;
    bool isAvailable(const QString& name) const { return m_languages.contains(name); }

    MLabel* label() const { return m_label; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void showLanguagesList();

private:
    LanguagesListWidget* createLanguagesListWidget();
    void updateLabelText();

    Profile* m_profile; // Not owned.
    MLabel* m_label; // Owned (child).
    /// Every available name and whether it is selected.
    QMap<QString, bool> m_languages;
};

} // namespace spell_checker_impl
