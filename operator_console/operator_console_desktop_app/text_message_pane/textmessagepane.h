#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class ViewContext;

/// The transcript of one room: its messages as bubbles, newest at the bottom.
class TextMessagePane : public QWidget
{
    Q_OBJECT

public:
    static TextMessagePane* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    /// What the first bubbles of the process would otherwise pay in the burst
    /// that brings them, in the profile's transcript font, to be paid ahead:
    /// the emoticon table, the link expressions, the fonts the text and
    /// captions fall back to and the glyphs they draw with, the first
    /// bubble's widgets. Steps of a few ms each, for the idle time after
    /// sign-in; each needs the view context.
    static QList<std::function<void()>> firstUseSteps(ViewContext* viewContext);

protected:
    using QWidget::QWidget;
};
