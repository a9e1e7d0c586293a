#pragma once

#include <QToolBar>

class ViewContext;

/// The narrow strip in a main window's left tool bar area: the five view
/// tabs, the main menu, options, the dark mode switch, the billing button and
/// the login button with the operator's displayed status. Its least size
/// holds every button it shows; shorter, it scrolls.
class LeftToolBar : public QToolBar
{
    Q_OBJECT

public:
    static LeftToolBar* createImpl(ViewContext* viewContext, QWidget* parent);

protected:
    using QToolBar::QToolBar;
};
