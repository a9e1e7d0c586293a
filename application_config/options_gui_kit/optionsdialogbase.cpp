#include "options_gui_kit/optionsdialogbase.h"

#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

OptionsDialogBase::OptionsDialogBase()
    : QDialog(nullptr, WidgetUtil::defaultDialogWindowFlags())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

OptionsDialogBase::~OptionsDialogBase()
{
    // The widget goes with the dialog's children, after this part of the
    // dialog: its end must not reach back here.
    if (m_optionsWidget != nullptr)
        disconnect(m_optionsWidget, &QObject::destroyed, this, nullptr);
}

void OptionsDialogBase::popup(Profile* profile, const QString& optionsPageName)
{
    OptionsWidget* widget = getOrCreateOptionsWidget(profile);
    setWindowTitle(widget->windowTitle());
    if (!optionsPageName.isEmpty())
        widget->setCurrentOptionsPage(optionsPageName);
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this)
        WidgetUtil::alignToCenter(this, active);
    WidgetUtil::showRaiseActivate(this);
}

OptionsWidget* OptionsDialogBase::getOrCreateOptionsWidget(Profile* profile)
{
    if (OptionsWidget* held = m_optionsWidget.data()) {
        if (held->profile() == profile)
            return held;
        // The widget of another profile: it goes first, unless the operator is
        // still asked about its unsaved changes.
        if (!held->close())
            return held;
        release(held);
    }
    OptionsWidget* widget = createOptionsWidget(profile);
    m_optionsWidget = widget;
    layout()->addWidget(widget);
    resize(widget->sizeHint());
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // The widget is no longer one when it says it goes: the dialog forgets it
    // before closing, so that its close event does not ask it.
    connect(widget, &QObject::destroyed, this, [this] {
        m_optionsWidget.clear();
        close();
    });
    widget->installEventFilter(this);
    return widget;
}

void OptionsDialogBase::release(OptionsWidget* widget)
{
    disconnect(widget, &QObject::destroyed, this, nullptr);
    widget->removeEventFilter(this);
    layout()->removeWidget(widget);
    widget->hide();
    m_optionsWidget.clear();
}

bool OptionsDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the widget's last events come while it is destroyed,
    // when it is no longer one.
    if (event->type() == QEvent::WindowTitleChange && watched == m_optionsWidget)
        setWindowTitle(m_optionsWidget->windowTitle());
    return QDialog::eventFilter(watched, event);
}

void OptionsDialogBase::closeEvent(QCloseEvent* event)
{
    // The widget is asked first: with unsaved changes it shows its question and
    // the dialog stays, so that the question can be answered.
    if (OptionsWidget* widget = m_optionsWidget.data(); widget != nullptr && !widget->close()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
