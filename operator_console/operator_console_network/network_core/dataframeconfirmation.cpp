/*
 * Builds the text that confirms a received frame, closed by a checksum.
 */
#include "network_core/dataframeconfirmation.h"

#include "qtaux_core_base/stringutil.h"

namespace network_core_impl {

DataFrameConfirmation::DataFrameConfirmation(qint64 dataFrameId)
    : NetworkUnit(DataFrameConfirmationType)
    , m_dataFrameId(dataFrameId)
{ }

QString DataFrameConfirmation::toCoreString() const
{
    return QString::number(m_dataFrameId) + QStringLiteral(" OK");
}

QString DataFrameConfirmation::toNetworkString() const
{
    const QString core = toCoreString();
    // The hash covers the core string alone, without the blank that follows it.
    return core + u' ' + QString::number(StringUtil::hashCode(core));
}

} // namespace network_core_impl
