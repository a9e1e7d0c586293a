#pragma once

#include "qtaux_gui/svgicon.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class OptionsWidget;
class Profile;
class RestoreDefaultsLabel;
class UiControlChangeWatcher;

/// The base of every page of settings, whichever component contributes it.
/// A page names itself after its class (each page declares Q_OBJECT), fills its
/// controls in load(), writes them in save() and registers its editing
/// controls with watchForChange(); the options widget loads every page, follows
/// the changes and saves according to the page's auto-save policy.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    enum AutoSavePolicy : int
    {
        /// Every change is saved at once; the widget shows no buttons.
        SaveEachChange = 0,
        /// The same as SaveEachChange.
        SaveEachChangeToo = 1,
        /// Changes wait for OK or Apply; the page and the window are marked "* ".
        SaveOnApply = 2,
    };

    /// The Qt parent is `parent` when given, else the options widget.
    explicit OptionsPage(OptionsWidget* optionsWidget, QWidget* parent = nullptr);
    ~OptionsPage() override;

    /// The options widget's profile; null once that profile was deleted.
    Profile* profile() const;
    OptionsWidget* optionsWidget() const { return m_optionsWidget; }

    void watchForChange(QWidget* control);
    void watchForChange(const QList<QWidget*>& controls);

    void setAutoSavePolicy(AutoSavePolicy policy) { m_autoSavePolicy = policy; }
    AutoSavePolicy autoSavePolicy() const { return m_autoSavePolicy; }

    void setIcon(const SvgIcon& icon) { m_icon = icon; }
    const SvgIcon& icon() const { return m_icon; }
    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }
    /// The class name with its namespace, e.g. "options_dialog_impl::GeneralOptionsPage".
    const QString& name() const;

    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    bool isLoading() const { return m_isLoading; }

    /// Called by the widget around load(false) and after save().
    void onBeforeLoad();
    void onAfterLoad();
    void onAfterSave();

    RestoreDefaultsLabel* restoreDefaultsLabel() const;

public Q_SLOTS:
    /// Derives the enabled and visible states of controls from their values.
    virtual void adjustControls();

public:
    /// Fills the controls from storage, or from the sections' defaults.
    virtual void load(bool useDefaults) = 0;
    /// Writes the controls' values to storage.
    virtual void save() = 0;

public Q_SLOTS:
    void onOptionChanged();

Q_SIGNALS:
    void hasUnsavedChangesToggled();

private:
    void setHasUnsavedChanges(bool hasUnsavedChanges);

    AutoSavePolicy m_autoSavePolicy = SaveEachChange;
    bool m_hasUnsavedChanges = false;
    bool m_isLoading = false;
    SvgIcon m_icon;
    QString m_title;
    mutable QString m_name;
    UiControlChangeWatcher* m_changeWatcher; // Owned through the parent chain.
    QPointer<RestoreDefaultsLabel> m_restoreDefaultsLabel; // Owned through the parent chain.
    OptionsWidget* m_optionsWidget; // Not owned.
};
