#pragma once

#include <QWidget>

class ViewContext;

/// The details of the operator's current room (its visitor's and operators'
/// data) as a page that can be copied and saved as text.
class RoomDetailsView : public QWidget
{
public:
    enum VisibleArea : int
    {
        /// The whole page, as the Visitor Details window shows it.
        VisibleAreaAll = 0,
    };

    explicit RoomDetailsView(QWidget* parent = nullptr);

    static RoomDetailsView* createImpl(ViewContext* viewContext, VisibleArea visibleArea, QWidget* parent);
};
