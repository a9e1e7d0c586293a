#pragma once

#include <QString>

class QWidget;

/// Stands in for a view whose component is still to come: the view's name,
/// centred on the widget, in the widget's palette.
class ViewPlaceholder
{
public:
    static void fill(QWidget* widget, const QString& viewName);
};
