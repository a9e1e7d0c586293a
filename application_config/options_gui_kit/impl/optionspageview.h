#pragma once

#include <QList>
#include <QStackedWidget>
#include <QWidget>

class MButton;
class OptionsPage;

namespace options_widget_impl {

/// The pages, each inside a scroll area of its own: the stack's index of an
/// entry is its page's index.
class OptionsPageStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit OptionsPageStackedWidget(QWidget* parent);

    /// A page without a title or name, or with a name already present, is a
    /// programming error of that page: fatal.
    int addOptionsPage(OptionsPage* page);
    QList<OptionsPage*> optionsPages() const;
    OptionsPage* currentOptionsPage() const;
    OptionsPage* findOptionsPageByIndex(int index) const;
    OptionsPage* findOptionsPageByName(const QString& optionsPageName) const;
    void setCurrentOptionsPage(const QString& optionsPageName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
};

/// The page stack above the row of Revert, OK, Cancel and Apply.
class OptionsPageView : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPageView(QWidget* parent);

    OptionsPageStackedWidget* stack() const { return m_stack; }
    int addOptionsPage(OptionsPage* page) { return m_stack->addOptionsPage(page); }
    void setCurrentOptionsPage(const QString& optionsPageName) { m_stack->setCurrentOptionsPage(optionsPageName); }
    OptionsPage* currentOptionsPage() const { return m_stack->currentOptionsPage(); }
    QList<OptionsPage*> optionsPages() const { return m_stack->optionsPages(); }
    QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;

    void setButtonsVisible(bool visible);
    void setApplyAndRevertButtonsEnabled(bool enabled);
    void adjustOptionsPagesControls();

    QSize sizeHint() const override;

Q_SIGNALS:
    void okButtonClicked();
    void cancelButtonClicked();
    void revertButtonClicked();
    void applyButtonClicked();

private:
    OptionsPageStackedWidget* m_stack; // Owned through the parent chain, as the buttons.
    MButton* m_revertButton;
    MButton* m_okButton;
    MButton* m_cancelButton;
    MButton* m_applyButton;
};

} // namespace options_widget_impl
