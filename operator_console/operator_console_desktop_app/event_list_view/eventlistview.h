#pragma once

#include <QWidget>

class Model;
class Profile;

/// The info pane's Events page: the operator's display events, newest first.
class EventListView : public QWidget
{
public:
    explicit EventListView(QWidget* parent)
        : QWidget(parent)
    { }

    static EventListView* createImpl(Profile* profile, Model* model, QWidget* parent);
};
