#pragma once

#include <QWidget>

class ViewContext;

/// The list of the profile's rooms as tabs.
class RoomTabPane : public QWidget
{
    Q_OBJECT

public:
    static RoomTabPane* createImpl(ViewContext* viewContext, QWidget* parent);

protected:
    using QWidget::QWidget;
};
