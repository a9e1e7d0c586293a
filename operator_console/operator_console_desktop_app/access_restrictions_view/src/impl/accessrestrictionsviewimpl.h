#pragma once

#include <QLineEdit>
#include <QList>
#include <QWidget>

class AccessRestrictionsIpAddress;
class MButton;
class MScrollArea;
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

    /// As wide as the longest text form of an address (an IPv6 address with
    /// an IPv4 part, in digits, which are wider than most hexadecimal
    /// letters): the address column shows that much whole where the window
    /// leaves room for it.
    static constexpr const char* WidestAddress = "0000:0000:0000:0000:0000:0000:255.255.255.255";

    /// Replaces every row.
    void update();

    bool eventFilter(QObject* watched, QEvent* event) override;

    ViewContext* const viewContext; // Not owned.
    QLabel* titleLabel; // Owned (child).
    QLabel* placeholderLabel; // Owned (child).
    AccessRestrictionsSearch* searchField; // Owned (child).
    MScrollArea* rowsScrollArea; // Owned (child).
    QVBoxLayout* rowsLayout; // Owned by the scrolled content.
    QList<AccessRestrictionIpAddressView*> ipAddressViews; // Owned (children).

private:
    void fitAddressColumn();
};

} // namespace access_restrictions_view_impl
