#pragma once

#include "qtaux_widgets_base/mlabel.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class MPalette;
class QAction;

namespace action_widget_impl {

/// The row's 16 x 16 dip icon: the radio-button figure for a checkable
/// action, else the action's icon, recoloured to the text colour when it is
/// line art and greyed when the row is disabled.
class ActionWidgetIcon : public QWidget
{
public:
    ActionWidgetIcon(QAction* action, QWidget* parent);

    /// What the widget paints at its size and ratio; null when there is nothing.
    QImage image() const;
    bool isBlank() const { return image().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAction> m_action;
};

/// The row's text, elided, red for a destructive action.
class ActionWidgetLabel : public MLabel
{
    Q_OBJECT

public:
    ActionWidgetLabel(QAction* action, QWidget* parent);

    /// #FF0000 on a dark palette, #D00000 on a light one, lightened where
    /// it does not read on the menu's surface.
    static QColor destructiveColor(const MPalette* palette);

public Q_SLOTS:
    void refresh();

private:
    QPointer<QAction> m_action;
};

} // namespace action_widget_impl
