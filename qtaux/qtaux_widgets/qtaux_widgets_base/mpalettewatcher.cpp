#include "qtaux_widgets_base/mpalettewatcher.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

namespace {

// Qt's rich text gives a link the colour of the application's palette when it
// reads the text, whatever the palette of the widget that shows it, and tool
// tips take a palette of their own. Answers whether the application's link
// colours changed.
bool takeApplicationColours(const QPalette& palette)
{
    QToolTip::setPalette(palette);
    QPalette application = QApplication::palette();
    const QColor link = palette.color(QPalette::Link);
    const QColor visited = palette.color(QPalette::LinkVisited);
    if (application.color(QPalette::Link) == link && application.color(QPalette::LinkVisited) == visited)
        return false;
    application.setColor(QPalette::Link, link);
    application.setColor(QPalette::LinkVisited, visited);
    QApplication::setPalette(application);
    return true;
}

} // namespace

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

MPaletteWatcher* MPaletteWatcher::forWindow(QWidget* window)
{
    QWidget* source = window->parentWidget() != nullptr ? window->parentWidget() : WidgetUtil::currentMainWindow();
    return source != nullptr ? new MPaletteWatcher(MPalette::instance(source), window) : nullptr;
}

void MPaletteWatcher::applyMPalette()
{
    const MPalette* palette = MPalette::instance(m_widget);
    m_widget->setPalette(palette->qpalette());
    if (QWindow* window = m_widget->windowHandle())
        WidgetUtil::setWindowFrameDarkMode(window, palette->isDark());
    // A window with a palette of its own gives the application its link and
    // tool tip colours, so that the links of its rich text and its tool tips
    // are those of its mode; its labels read their rich text again when the
    // link colours change.
    const bool linksChanged = palette != MPalette::global() && takeApplicationColours(palette->qpalette());
    const QList<QWidget*> descendants = m_widget->findChildren<QWidget*>();
    for (QWidget* descendant : descendants) {
        auto* label = linksChanged ? qobject_cast<QLabel*>(descendant) : nullptr;
        if (label != nullptr && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
            const QString text = label->text();
            label->clear();
            label->setText(text);
        }
        descendant->update();
    }
}

bool MPaletteWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Show) {
        if (QWindow* window = m_widget->windowHandle())
            WidgetUtil::setWindowFrameDarkMode(window, MPalette::instance(m_widget)->isDark());
    }
    return false;
}
