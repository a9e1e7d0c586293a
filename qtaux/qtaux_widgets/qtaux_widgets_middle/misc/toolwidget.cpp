/*
 * Opens panels, reuses an open one with the same key and ties each panel's life to its content.
 * popup() looks the key up in the list of live panels; only if none matches does it have the
 * factory make the content, wrap it and show it docked in an overlay or in a window of its own.
 * Closing runs the other way: closeEvent() asks the content to close, the closed content is
 * deleted, and the destroyed signals then take down the scroll area and the panel.
 */
#include "qtaux_widgets_middle/misc/toolwidget.h"

#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/misc/toolwidgetframe.h"
#include "qtaux_widgets_middle/misc/toolwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString numberPart(long long number)
{
    // The brackets keep the number 42, as "[42]", apart from a text part that reads "42".
    return QLatin1Char('[') + QString::number(number) + QLatin1Char(']');
}

/// Every tool widget alive, for find().
QList<ToolWidget*>& openToolWidgets()
{
    static QList<ToolWidget*> all;
    return all;
}

} // namespace

ToolWidgetKey::ToolWidgetKey(const QString& name)
    : m_name(name)
{ }

ToolWidgetKey::ToolWidgetKey(const QString& name, const QString& second)
    : m_name(name)
    , m_second(second)
{ }

ToolWidgetKey::ToolWidgetKey(const QString& name, long long number)
    : m_name(name)
    , m_second(numberPart(number))
{ }

ToolWidgetKey::ToolWidgetKey(const QString& name, const QString& second, long long number)
    : m_name(name)
    , m_second(second)
    , m_third(numberPart(number))
{ }

bool ToolWidgetKey::isNull() const
{
    return m_name.isNull() && m_second.isNull() && m_third.isNull();
}

bool ToolWidgetKey::operator==(const ToolWidgetKey& other) const
{
    return m_name == other.m_name && m_second == other.m_second && m_third == other.m_third;
}

ToolWidgetOptions::ToolWidgetOptions()
    : titleBarVisible(true)
    , keepWindowGeometry(false)
    , undockable(true)
    , undocked(false)
    , maximizePolicy(OverlayWidget::MaximizeIfSizeHintDoesNotFit)
    , closable(true)
    , scrollable(true)
    , closeOnClickOnDimmedArea(false)
{ }

ToolWidget* ToolWidget::popup(const Factory& factory, QWidget* parent, const ToolWidgetKey& key, const ToolWidgetOptions& options)
{
    // For an open panel the factory, the parent and the options are all ignored.
    if (ToolWidget* open = find(key)) {
        WidgetUtil::showRaiseActivate(open->window());
        open->setFocus(Qt::PopupFocusReason);
        return open;
    }
    QWidget* content = factory();
    // Closing the content must delete it, since its destruction is what ends the panel.
    content->setAttribute(Qt::WA_DeleteOnClose);
    if (options.scrollable) {
        auto* area = new MScrollArea(content, parent);
        area->setFocusProxy(content);
        // The area stands in as the panel's content, so it must go with the real content for the
        // panel to follow.
        connect(content, &QObject::destroyed, area, &QObject::deleteLater);
        content = area;
    }
    auto* toolWidget = new ToolWidget(content, parent, key, options);
    toolWidget->popup();
    return toolWidget;
}

ToolWidget* ToolWidget::find(const ToolWidgetKey& key)
{
    // A null key matches no panel, so several panels without a key can be open at once.
    if (key.isNull())
        return nullptr;
    for (ToolWidget* toolWidget : std::as_const(openToolWidgets())) {
        if (toolWidget->m_key == key)
            return toolWidget;
    }
    return nullptr;
}

ToolWidget::ToolWidget(QWidget* content, QWidget* parent, const ToolWidgetKey& key, const ToolWidgetOptions& options)
    : QWidget(parent)
    , m_content(content)
    , m_parent(parent)
    , m_key(key)
    , m_options(options)
{
    openToolWidgets().append(this);
    content->setParent(this);
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(content->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setFocusProxy(content);

    // When the panel goes, the focus goes back to where it was before it came.
    QWidget* focus = QApplication::focusWidget();
    // Focus that is already inside the content would vanish with it, so the parent is used
    // instead. The queued call runs after the panel is gone, and Qt drops it if the target dies
    // first.
    QWidget* target = focus == nullptr || focus == content || content->isAncestorOf(focus) ? parent : focus;
    if (target != nullptr)
        connect(this, &QObject::destroyed, target, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

ToolWidget::~ToolWidget()
{
    openToolWidgets().removeAll(this);
}

void ToolWidget::popup()
{
    if (QWidget* parent = m_parent.data(); parent != nullptr && !m_options.undocked) {
        auto* overlay = new OverlayWidget(parent);
        auto* frame = new ToolWidgetFrame(this, overlay);
        frame->titleBar()->setVisible(m_options.titleBarVisible);
        overlay->setHostedWidget(frame, QPoint(0, 0));
        overlay->setMaximizePolicy(m_options.maximizePolicy);
        overlay->setCloseOnKeyInput(m_options.closable);
        overlay->setCloseOnClickOnDimmedArea(m_options.closeOnClickOnDimmedArea);
    } else {
        ToolWindow::showInToolWindow(this);
    }
    setFocus(Qt::PopupFocusReason);
}

QSize ToolWidget::sizeHint() const
{
    // The content may be gone while the panel still waits for its deferred deletion.
    return m_content ? m_content->sizeHint() : QWidget::sizeHint();
}

QSize ToolWidget::minimumSizeHint() const
{
    return m_content ? m_content->minimumSizeHint() : QWidget::minimumSizeHint();
}

void ToolWidget::closeEvent(QCloseEvent* event)
{
    QWidget* content = m_content.data();
    if (content == nullptr) {
        QWidget::closeEvent(event);
        return;
    }
    // The content decides; once it is gone, every holder follows it.
    event->ignore();
    // A scroll area would accept the close without asking the widget inside it, so that widget is
    // closed directly. If it refuses, the panel stays open.
    if (auto* area = qobject_cast<QScrollArea*>(content); area != nullptr && area->widget() != nullptr)
        content = area->widget();
    content->close();
}
