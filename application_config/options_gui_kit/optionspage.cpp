/*
 * Turns edits of the watched controls into one flag for unsaved changes, and signals when that
 * flag flips. The change watcher reports an edit to onOptionChanged(), which adjusts the controls
 * and raises the flag; onAfterLoad() and onAfterSave() lower it. A load from storage must run
 * between onBeforeLoad() and onAfterLoad(), or the values it fills in count as edits.
 */
#include "options_gui_kit/optionspage.h"

#include "options_gui_kit/optionswidget.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_top/src/unsaved_changes/uicontrolchangewatcher.h"

OptionsPage::OptionsPage(OptionsWidget* optionsWidget, QWidget* parent)
    : QWidget(parent != nullptr ? parent : optionsWidget)
    , m_changeWatcher(new UiControlChangeWatcher(this))
    , m_optionsWidget(optionsWidget)
{
    connect(m_changeWatcher, &UiControlChangeWatcher::changed, this, &OptionsPage::onOptionChanged);
    setContentsMargins(DpiInfo(this).dipToLogicalMargins(10, 6, 6, 6));
    // Last: the label grows the top margin set above.
    m_restoreDefaultsLabel = new RestoreDefaultsLabel(this);
}

OptionsPage::~OptionsPage()
{
    // While the page is still whole: the label gives its room back.
    delete m_restoreDefaultsLabel.data();
}

Profile* OptionsPage::profile() const
{
    return m_optionsWidget != nullptr ? m_optionsWidget->profile() : nullptr;
}

RestoreDefaultsLabel* OptionsPage::restoreDefaultsLabel() const
{
    return m_restoreDefaultsLabel.data();
}

void OptionsPage::watchForChange(QWidget* control)
{
    m_changeWatcher->watch(control);
}

void OptionsPage::watchForChange(const QList<QWidget*>& controls)
{
    m_changeWatcher->watch(controls);
}

const QString& OptionsPage::name() const
{
    // The class name comes from the virtual metaObject() and is kept from the first call on. A
    // call from a base constructor would see the base's meta object and keep the wrong name for
    // good.
    if (m_name.isEmpty())
        m_name = QString::fromLatin1(metaObject()->className());
    return m_name;
}

void OptionsPage::adjustControls() { }

void OptionsPage::onOptionChanged()
{
    if (m_isLoading)
        return;
    adjustControls();
    setHasUnsavedChanges(true);
}

void OptionsPage::onBeforeLoad()
{
    m_isLoading = true;
}

void OptionsPage::onAfterLoad()
{
    m_isLoading = false;
    setHasUnsavedChanges(false);
}

void OptionsPage::onAfterSave()
{
    setHasUnsavedChanges(false);
}

void OptionsPage::setHasUnsavedChanges(bool hasUnsavedChanges)
{
    // Further edits of a page already marked emit nothing. After a save the flag must be lowered,
    // or the next edit would go unreported.
    if (m_hasUnsavedChanges == hasUnsavedChanges)
        return;
    // The flag changes before the signal: a save that the signal starts finds
    // this page already handled.
    m_hasUnsavedChanges = hasUnsavedChanges;
    emit hasUnsavedChangesToggled();
}
