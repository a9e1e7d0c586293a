#pragma once

#include <QDialog>
#include <QPointer>

class OptionsWidget;
class Profile;

/// A dialog that holds the options widget of one profile. Each application
/// supplies the widget through createOptionsWidget(). Deleting the widget (OK,
/// Cancel, its profile deleted) closes the dialog.
class OptionsDialogBase : public QDialog
{
    Q_OBJECT

public:
    OptionsDialogBase();
    ~OptionsDialogBase() override;

    /// The held widget, made for `profile` when there is none. A widget of
    /// another profile is closed first (asking about its unsaved changes);
    /// while that question is open the old widget stays.
    OptionsWidget* getOrCreateOptionsWidget(Profile* profile);
    OptionsWidget* optionsWidget() const { return m_optionsWidget.data(); }

public Q_SLOTS:
    /// Shows the dialog for the profile, on the named page when one is given.
    void popup(Profile* profile, const QString& optionsPageName = QString());

protected:
    /// A new options widget of the profile with this dialog as its parent.
    virtual OptionsWidget* createOptionsWidget(Profile* profile) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Takes a widget that is going away out of the dialog without closing it.
    void release(OptionsWidget* widget);

    QPointer<OptionsWidget> m_optionsWidget; // Owned through the parent chain.
};
