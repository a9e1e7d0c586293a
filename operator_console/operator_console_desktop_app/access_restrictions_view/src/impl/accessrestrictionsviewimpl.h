#pragma once

#include <QLineEdit>
#include <QList>
#include <QWidget>

class AccessRestrictionsIpAddress;
class MButton;
class MValueField;
class QLabel;
class QVBoxLayout;
class ViewContext;

namespace access_restrictions_view_impl {

/// The search field above the list, with a magnifier in its left margin.
class AccessRestrictionsSearch : public QLineEdit
{
public:
    explicit AccessRestrictionsSearch(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One blocked address: the address, its comment and the unblock button.
class AccessRestrictionIpAddressView : public QWidget
{
public:
    static constexpr int FieldHeightInDip = 24;

    AccessRestrictionIpAddressView(ViewContext* viewContext, AccessRestrictionsIpAddress* ipAddress, QWidget* parent);

    void onRemoveButtonClicked();

    ViewContext* const viewContext; // Not owned.
    MValueField* ipAddressEdit; // Owned (child).
    MValueField* commentEdit; // Owned (child).
    MButton* unblockButton; // Owned (child).
};

/// The list of blocked addresses with its title and search field, or a
/// placeholder while the account blocks none.
class AccessRestrictionsViewImpl : public QWidget
{
public:
    AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent);

    /// Replaces every row.
    void update();

    ViewContext* const viewContext; // Not owned.
    QLabel* titleLabel; // Owned (child).
    QLabel* placeholderLabel; // Owned (child).
    AccessRestrictionsSearch* searchField; // Owned (child).
    QVBoxLayout* rowsLayout; // Owned by the scrolled content.
    QList<AccessRestrictionIpAddressView*> ipAddressViews; // Owned (children).
};

} // namespace access_restrictions_view_impl
