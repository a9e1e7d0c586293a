#pragma once

namespace visitor_list_view_impl {

/// A column of the live visitor table, by its number.
class VisitorTableColumn
{
public:
    enum Value : int
    {
        Location = 0,
        LocalTime = 1,
        IpAddress = 2,
        Host = 3,
        Isp = 4,
        ChatStatus = 5,
        Hits = 6,
        Duration = 7,
        CurrentPage = 8,
        CustomFields = 9,
        Referrer = 10,
        Browser = 11,
        Os = 12,
        UserAgent = 13,
    };
    static constexpr int Count = 14;

    constexpr VisitorTableColumn(int value)
        : m_value(value)
    { }
    constexpr int value() const { return m_value; }
    constexpr bool isValid() const { return m_value >= 0 && m_value < Count; }
    /// The columns whose cells carry a link.
    constexpr bool isLinkColumn() const { return m_value == Isp || m_value == CurrentPage || m_value == Referrer; }

private:
    int m_value;
};

} // namespace visitor_list_view_impl
