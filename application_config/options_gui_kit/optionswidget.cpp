/*
 * Hosts the implementation widget and lives as long as it does: the title, size hint and page
 * calls pass through to it, and its destruction queues the host's own. Until that deletion runs
 * m_impl is already null, so the methods that use it check it first. A close with nothing unsaved
 * is accepted and close() returns true; otherwise it returns false and the answer to the box
 * decides.
 */
#include "options_gui_kit/optionswidget.h"

#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include <QCloseEvent>
#include <QHBoxLayout>

using options_widget_impl::OptionsWidgetImpl;

OptionsWidget::OptionsWidget(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_impl(new OptionsWidgetImpl(profile, this))
{
    setObjectName(QStringLiteral("optionsWidget"));
    new MPaletteWatcher(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_impl);

    m_impl->setAttribute(Qt::WA_DeleteOnClose);
    // Copied once by hand, because a title set before the connection below sends no signal to the
    // host.
    setWindowTitle(m_impl->windowTitle());
    connect(m_impl, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // OK, Cancel and a deleted profile close the implementation: the whole widget goes.
    connect(m_impl, &QObject::destroyed, this, &QObject::deleteLater);
}

OptionsWidget::~OptionsWidget() = default;

OptionsWidgetImpl* OptionsWidget::impl() const
{
    return m_impl.data();
}

Profile* OptionsWidget::profile() const
{
    return m_impl != nullptr ? m_impl->profile() : nullptr;
}

void OptionsWidget::addOptionsPage(OptionsPage* page)
{
    if (m_impl != nullptr)
        m_impl->addOptionsPage(page);
}

void OptionsWidget::setCurrentOptionsPage(const QString& optionsPageName)
{
    if (m_impl != nullptr)
        m_impl->setCurrentOptionsPage(optionsPageName);
}

QSize OptionsWidget::minimumSizeHint() const
{
    return m_impl != nullptr ? m_impl->minimumSizeHint() : QWidget::minimumSizeHint();
}

void OptionsWidget::closeEvent(QCloseEvent* event)
{
    if (m_impl == nullptr || m_impl->optionsPagesWithUnsavedChanges().isEmpty()) {
        event->accept();
        deleteLater();
        return;
    }
    // The host stays until the operator answers; dismissing the box keeps the edits.
    event->ignore();
    OptionsWidgetImpl* impl = m_impl.data();
    auto* box = new UnsavedChangesBox(impl);
    // With impl as the context, the answer is dropped if the implementation is destroyed first.
    // Deleting impl also ends the host, through the destroyed connection made in the constructor.
    connect(box, &UnsavedChangesBox::done, impl, [impl](bool isSaveRequested) {
        if (isSaveRequested)
            impl->apply();
        impl->deleteLater();
    });
    box->popup();
}
