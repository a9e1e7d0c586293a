#pragma once

#include "info_pane/infopane.h"

#include <QList>
#include <QPointer>

class EventListView;
class GeoLocationMapView;
class MButton;
class OperatorListView;
class ViewContext;

namespace info_pane_impl {

class GeoLocationMapViewModelImpl;

/// The row of four tab buttons of a pane that has no outer view switcher
/// (the one below the chat in split mode).
class InfoPaneTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit InfoPaneTabBar(QWidget* parent);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    const QList<MButton*>& buttons() const { return m_buttons; }

Q_SIGNALS:
    void currentIndexChanged(int currentIndex);

public Q_SLOTS:
    void adjust();
    void onButtonClicked(MButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_currentIndex = 0;
    QList<MButton*> m_buttons; // Owned (children).
};

/// The four pages Team, Visitors, Location and Events, one visible at a
/// time; the page chosen last in any pane of the profile is kept.
class InfoPaneImpl : public InfoPane
{
    Q_OBJECT

public:
    enum Page : int
    {
        TeamPage = 0,
        VisitorsPage = 1,
        LocationPage = 2,
        EventsPage = 3,
        PageCount = 4,
    };

    InfoPaneImpl(ViewContext* viewContext, QWidget* parent);
    ~InfoPaneImpl() override;

    void setTabBarEnabled(bool enabled) override;
    void setCurrentIndex(int index) override;
    void showVisitorsDetails(qint64 visitorId) override;

    int currentIndex() const { return m_currentIndex; }
    InfoPaneTabBar* tabBar() const { return m_tabBar; }
    QWidget* page(int index) const { return m_pages.value(index); }
    GeoLocationMapViewModelImpl* mapViewModel() const { return m_mapViewModel; }

    void restoreUIPrefs();
    void saveUIPrefs() const;

Q_SIGNALS:
    void currentChanged();

public Q_SLOTS:
    void showVisitorInVisitorList(qint64 visitorId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPages();

    ViewContext* m_viewContext; // Not owned.
    QPointer<InfoPaneTabBar> m_tabBar; // Owned (child) while it exists.
    QList<QWidget*> m_pages; // Owned (children), in page order.
    GeoLocationMapViewModelImpl* m_mapViewModel; // Owned (child).
    int m_currentIndex = -1;
};

} // namespace info_pane_impl
