#pragma once

#include "side_bar/sidebar.h"

#include <QScrollArea>

class CannedResponsesView;
class SplitterWidget;
class ViewContext;

namespace side_bar_impl {

class CannedResponsesWidget;
class RoomAutoTranslationsWidget;
class TopWidget;

/// Holds the room details: they take the area's width and wrap, never
/// scrolling sideways.
class SideBarScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit SideBarScrollArea(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

/// The side bar's bottom pane: the automatic translation and canned
/// responses sections, one under the other.
class BottomWidget : public QWidget
{
    Q_OBJECT

public:
    BottomWidget(ViewContext* viewContext, QWidget* parent);

    CannedResponsesView* cannedResponsesView() const;
    RoomAutoTranslationsWidget* roomAutoTranslationsWidget() const { return m_roomAutoTranslationsWidget; }
    CannedResponsesWidget* cannedResponsesWidget() const { return m_cannedResponsesWidget; }
    /// Every section collapsed to its header.
    bool allSectionsCollapsed() const;
    /// The height the sections need for the pane's width.
    int neededHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitSections();

    SideBarScrollArea* m_scrollArea; // Owned (child).
    QWidget* m_sections; // Owned (child of the scroll area).
    RoomAutoTranslationsWidget* m_roomAutoTranslationsWidget; // Owned (child).
    CannedResponsesWidget* m_cannedResponsesWidget; // Owned (child).
};

/// The side bar: the top pane over the bottom pane, split by a boundary the
/// operator drags; the top pane's height is kept for the profile.
class SideBarImpl : public SideBar
{
    Q_OBJECT

public:
    static const QString UiPrefsGroup;
    static const QString ExtentKey;
    static constexpr int DefaultTopExtentInDip = 265;
    static constexpr int MinimumBottomExtentInDip = 81;

    SideBarImpl(ViewContext* viewContext, QWidget* parent);
    ~SideBarImpl() override;

    SplitterWidget* splitter() const { return m_splitter; }
    TopWidget* topWidget() const { return m_topWidget; }
    BottomWidget* bottomWidget() const { return m_bottomWidget; }

    void loadUiPrefs();
    void saveUiPrefs();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// With every section collapsed the bottom pane is as high as its
    /// headers and the top pane takes the rest; expanding one brings back
    /// the operator's split.
    void followTheSections();

    ViewContext* m_viewContext; // Not owned.
    SplitterWidget* m_splitter; // Owned (child).
    // The top pane's height while the sections are collapsed.
    int m_expandedTopExtent = 0;
    TopWidget* m_topWidget; // Owned by the splitter.
    BottomWidget* m_bottomWidget; // Owned by the splitter.
};

} // namespace side_bar_impl
