#pragma once

#include "qtaux_widgets_base/mcheckbox.h"

#include <QPointer>

/// The clickable title of a collapsible section of a pane, 40 dip high: an
/// up-down switch that shows its target widget when checked and hides it when
/// not, and draws a line under itself while the section is collapsed.
class SectionHeaderSwitch : public MCheckBox
{
    Q_OBJECT

public:
    static constexpr int HeightInDip = 40;

    SectionHeaderSwitch(const QString& text, QWidget* parent);

    QWidget* targetWidget() const { return m_targetWidget; }
    /// Follows the switch's present state at once; forgotten when destroyed.
    void setTargetWidget(QWidget* target);

public Q_SLOTS:
    void adjust();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_targetWidget; // Not owned.
};
