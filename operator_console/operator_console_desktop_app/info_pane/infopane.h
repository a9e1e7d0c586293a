#pragma once

#include <QWidget>

class ViewContext;

/// The pages Team, Visitors, Location and Events (0..3).
class InfoPane : public QWidget
{
public:
    static InfoPane* createImpl(ViewContext* viewContext, QWidget* parent);

    explicit InfoPane(QWidget* parent)
        : QWidget(parent)
    { }

    /// True makes the pane's own tab bar, false deletes it.
    virtual void setTabBarEnabled(bool enabled) = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void showVisitorsDetails(qint64 visitorId) = 0;
};
