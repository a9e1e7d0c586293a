#pragma once

#include <QtGlobal>

namespace network_core_impl {

/// What travels between console and chat server: a data frame or the
/// confirmation of one. Readers look at type() and cast.
class NetworkUnit
{
public:
    enum Type : qint32
    {
        DataFrameType = 0,
        DataFrameConfirmationType = 1,
    };

    // Virtual only so that a unit handed out by the reader can be deleted
    // through this base; nothing dispatches on it.
    virtual ~NetworkUnit() = default;

    qint32 type() const { return m_type; }

protected:
    explicit NetworkUnit(qint32 type)
        : m_type(type)
    { }
    NetworkUnit(const NetworkUnit&) = default;
    NetworkUnit& operator=(const NetworkUnit&) = default;

private:
    qint32 m_type;
};

} // namespace network_core_impl
