#pragma once

#include "qtaux_widgets_base/infobutton.h"

#include <QWidget>

class MButton;
class MScrollArea;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileItemWidget;

/// The rows of all profiles in the configuration's order, rebuilt whenever a
/// profile is created, deleted or renamed.
class ProfileListWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent);

    void refresh();
    /// The current rows, top to bottom.
    QList<ProfileItemWidget*> rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProfileManagerNeeds* m_needs; // Not owned.
};

/// The help button beside the create button.
class ProfilesHelplet : public InfoButton
{
    Q_OBJECT

public:
    explicit ProfilesHelplet(QWidget* parent);
};

/// The profile manager window: the create button and the list of profiles.
class ProfilesDialog : public QWidget
{
    Q_OBJECT

public:
    ProfilesDialog(ProfileManagerNeeds* needs, QWidget* parent);

    MButton* createButton() const { return m_createButton; }
    ProfileListWidget* list() const { return m_list; }
    MScrollArea* scrollArea() const { return m_scrollArea; }

    /// On the next event-loop turn, asks the window, the list, the scroll
    /// area and every ancestor to take up the height of the rows.
    void scheduleAdjustHeightToContent();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createLayout();

    ProfileManagerNeeds* m_needs; // Not owned.
    MButton* m_createButton; // Owned through the parent chain.
    ProfileListWidget* m_list; // Owned through the parent chain.
    MScrollArea* m_scrollArea; // Owned through the parent chain.
};

} // namespace profile_manager_impl
