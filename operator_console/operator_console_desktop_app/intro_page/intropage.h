#pragma once

#include <QWidget>

class ViewContext;

/// The page shown while there is no room: signing in and the connection.
class IntroPage : public QWidget
{
    Q_OBJECT

public:
    static IntroPage* createImpl(ViewContext* viewContext, QWidget* parent);

protected:
    using QWidget::QWidget;
};
