#pragma once

#include <QDialog>
#include <QStringList>

class MButton;
class MComboBox;
class QCheckBox;

namespace visitor_list_view_impl {

/// The visitor list's "Find..." dialog: a phrase and its letter case, handed
/// to the table, which highlights every matching cell. It offers the 19
/// phrases searched last, kept for the user in one file that every profile
/// shares (the last write wins).
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxSavedPhrases = 19;

    explicit FindDialog(QWidget* parent);

    /// The phrase as typed, blanks included.
    QString getFindText() const;
    bool isCaseSensitive() const;
    const QStringList& phrases() const { return m_phrases; }

    /// The file of the saved phrases; its folder is made when missing.
    static QString pathToSavedPhrases();

Q_SIGNALS:
    void findPressed();

public Q_SLOTS:
    void onTextChanged(const QString& text);
    void onFindPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadSearchPhrases();
    void updateComboBoxListPhrases();
    void addNewOrUpdatePhrase(const QString& phrase);
    void saveSearchPhrases();

    MComboBox* m_phraseBox; // Owned (children), all of them.
    MButton* m_findButton;
    MButton* m_cancelButton;
    QCheckBox* m_caseSensitive;
    // Newest first.
    QStringList m_phrases;
};

} // namespace visitor_list_view_impl
