#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CarouselWidget;
class OptionsPage;
class Profile;

namespace options_widget_impl {

class AppRestartRequiredBox;
class OptionsPageTabBarScrollArea;
class OptionsPageView;

/// The working part of OptionsWidget: loads every page, follows their changes,
/// saves at once or on OK and Apply as the page shown asks, asks before
/// unsaved changes are lost, and keeps the window title
/// "[* ]<page> - <profile> - <application>". Its Qt window-modified flag is
/// the "changes wait for Apply" mark. Below 480 dip wide the tab list and the
/// page view become the two slides of a carousel.
class OptionsWidgetImpl : public QWidget
{
    Q_OBJECT

public:
    OptionsWidgetImpl(Profile* profile, QWidget* parent);
    ~OptionsWidgetImpl() override;

    Profile* profile() const { return m_profile; }
    void addOptionsPage(OptionsPage* page);
    void setCurrentOptionsPage(const QString& optionsPageName);

    OptionsPageTabBarScrollArea* tabList() const { return m_tabList; }
    OptionsPageView* pageView() const { return m_pageView; }
    CarouselWidget* carousel() const;
    AppRestartRequiredBox* appRestartRequiredBox() const;

    QList<OptionsPage*> optionsPages() const;
    QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;
    /// False, with the unsaved-changes box shown, while the page shown has
    /// unsaved changes.
    bool checkUnsavedChanges();
    void setCarouselModeEnabled(bool enabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    /// Reads every page again from storage; the changes and the mark go.
    void load();
    /// Saves every page with unsaved changes.
    void apply();
    void updateWindowTitle();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private Q_SLOTS:
    void onConfigUpdated();
    void onProfileDeleted(Profile* deletedProfile);
    void onChangeCurrentTabPermissionRequested(bool* allowChange);
    void onCurrentTabChanged(const QString& optionsPageName);
    void onOkButtonClicked();
    void onHasUnsavedChangesToggled();
    void onUnsavedDialogDone(bool isSaveRequested);
    void onCarouselWidgetLeaveCurrentEvent(bool* allow);

private:
    void loadPages(const QList<OptionsPage*>& pages);
    void finishLoad(bool clearMark);
    void adjustControls();
    void relayout();
    /// The title bar of the tool panel that hosts the widget, if one does.
    void setHostTitleBarVisible(bool visible);
    bool isFocusCandidateAccepted(QWidget* candidate) const;

    Profile* m_profile; // Not owned; null once the profile was deleted.
    OptionsPageTabBarScrollArea* m_tabList; // Owned through the parent chain.
    OptionsPageView* m_pageView; // Owned through the parent chain.
    QPointer<CarouselWidget> m_carousel; // Owned through the parent chain.
    QPointer<AppRestartRequiredBox> m_appRestartRequiredBox; // Owned through the parent chain.
};

} // namespace options_widget_impl
