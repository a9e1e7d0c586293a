#pragma once

#include "qtaux_widgets_base/mscrollbar.h"

#include <QList>
#include <QWidget>

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTab;

/// The column of page tabs, one per page in the order added. It remembers the
/// page shown when it goes, for every options widget of every profile, and
/// recalls it one event-loop turn after it is made.
class OptionsPageTabBar : public QWidget
{
    Q_OBJECT

public:
    /// Where the last page shown is kept, at the top level of the native store.
    static const QString CurrentOptionsPageKey;

    explicit OptionsPageTabBar(QWidget* parent);
    ~OptionsPageTabBar() override;

    void addTab(OptionsPage* page);
    QList<OptionsPageTab*> tabs() const;
    /// Selects the tab of that page without asking; none for an unknown name.
    void setCurrentTab(const QString& optionsPageName);
    OptionsPage* currentOptionsPage() const;
    OptionsPageTab* currentOptionsPageTab() const;
    OptionsPageTab* findTab(const QString& optionsPageName) const;
    void setOptionsTabSelected(OptionsPageTab* selectedTab);
    void setCurrentTabHighlightEnabled(bool enabled);
    /// Marks the tab of the page the page view shows (none for null).
    void setShownOptionsPage(const OptionsPage* page);
    OptionsPageTab* shownTab() const;
    void relayout();
    void memorizeCurrentOptionsPage();

Q_SIGNALS:
    /// Nobody answering refuses the change.
    void changeCurrentTabPermissionRequested(bool* allowChange);
    void currentTabChanged(const QString& optionsPageName);

public Q_SLOTS:
    void onTabClicked(options_widget_impl::OptionsPageTab* clickedTab);
    void recallCurrentOptionsPage();

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The scrollable tab list; it never scrolls sideways, and keeps the tab of
/// the page shown in view.
class OptionsPageTabBarScrollArea : public MScrollArea
{
    Q_OBJECT

public:
    explicit OptionsPageTabBarScrollArea(QWidget* parent);

    OptionsPageTabBar* tabBar() const { return m_tabBar; }
    void addTab(OptionsPage* page);
    void setCurrentOptionsPage(const QString& optionsPageName);
    /// Marks the tab of the page shown and scrolls it into view.
    void setShownOptionsPage(const OptionsPage* page);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void revealShownTab();

    OptionsPageTabBar* m_tabBar; // Owned through the parent chain.
};

} // namespace options_widget_impl
