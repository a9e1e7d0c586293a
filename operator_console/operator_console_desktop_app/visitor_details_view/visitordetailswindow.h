#pragma once

#include <QMainWindow>

class ViewContext;
class VisitorDetailsView;

/// The Visitor Details window of a visitor list: a window of its own, sized
/// and placed as the operator left it, deleted when closed. It shows once
/// its visitor and page are set (present()), so that its first picture is
/// already the visitor's.
class VisitorDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize DefaultSizeInDip { 1024, 600 };
    static constexpr QSize MinimumSizeInDip { 512, 300 };

    VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent);

    /// Shows, raises and activates the window, with the keyboard focus on its
    /// page, so that Escape closes it at once.
    void present();

    void setCurrentTabGeneralInfo();
    void setCurrentTabNavigations();
    void setVisitorId(qint64 visitorId);

    VisitorDetailsView* view() const { return m_view; }

private:
    VisitorDetailsView* m_view; // Owned (central widget).
};
