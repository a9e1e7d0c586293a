#pragma once

#include "qtaux_widgets_base/mcheckbox.h"

namespace side_bar_impl {

/// The clickable title of a collapsible section of the side bar: checked, it
/// shows its target widget; unchecked, it hides it and draws a line under
/// itself.
class HeaderSwitch : public MCheckBox
{
    Q_OBJECT

public:
    HeaderSwitch(const QString& text, QWidget* parent);

    QWidget* targetWidget() const { return m_targetWidget; }
    void setTargetWidget(QWidget* target);

public Q_SLOTS:
    void adjust();
    void onTargetWidgetDestroyed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_targetWidget = nullptr; // Not owned; forgotten when destroyed.
};

} // namespace side_bar_impl
