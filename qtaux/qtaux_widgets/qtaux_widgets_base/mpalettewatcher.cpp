#include "qtaux_widgets_base/mpalettewatcher.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QEvent>
#include <QWidget>

MPaletteWatcher::MPaletteWatcher(MPalette* palette, QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    palette->setInstanceOn(widget);
    connect(palette, &MPalette::changed, this, &MPaletteWatcher::applyMPalette);
    applyMPalette();
}

MPaletteWatcher::MPaletteWatcher(QWidget* widget)
    : MPaletteWatcher(MPalette::instance(widget), widget)
{ }

void MPaletteWatcher::applyMPalette()
{
    const MPalette* palette = MPalette::instance(m_widget);
    m_widget->setPalette(palette->qpalette());
    if (QWindow* window = m_widget->windowHandle())
        WidgetUtil::setWindowFrameDarkMode(window, palette->isDark());
    const QList<QWidget*> descendants = m_widget->findChildren<QWidget*>();
    for (QWidget* descendant : descendants)
        descendant->update();
}

bool MPaletteWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Show) {
        if (QWindow* window = m_widget->windowHandle())
            WidgetUtil::setWindowFrameDarkMode(window, MPalette::instance(m_widget)->isDark());
    }
    return false;
}
