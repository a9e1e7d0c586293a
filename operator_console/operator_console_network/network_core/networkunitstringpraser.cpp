#include "network_core/networkunitstringpraser.h"

#include "network_core/dataframe.h"
#include "network_core/dataframeconfirmation.h"

#include "qtaux_core_base/scalars.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString TwoBlanksExpected = QStringLiteral("At the least two space chars expected:");
const QString TwoBlanksExplained = QStringLiteral("first space char after dataFrameId and last space char before checksum.");

void logUnparsable(const QString& unitText, const QString& reason)
{
    qCritical().noquote() << "Unable to parse networkUnitString=" + unitText + ";" << reason;
}

} // namespace

std::unique_ptr<NetworkUnit> NetworkUnitStringPraser::prase(const QString& unitText)
{
    const qsizetype lastBlank = unitText.lastIndexOf(u' ');
    if (lastBlank < 0) {
        logUnparsable(unitText, TwoBlanksExpected + TwoBlanksExplained);
        return nullptr;
    }
    const QString head = unitText.left(lastBlank).trimmed();
    const qsizetype firstBlank = head.indexOf(u' ');
    if (firstBlank < 0) {
        logUnparsable(unitText, TwoBlanksExpected + u' ' + TwoBlanksExplained);
        return nullptr;
    }
    const QString dataFrameIdStr = head.left(firstBlank);
    qint64 dataFrameId = 0;
    if (!Scalars::fromString(dataFrameIdStr, &dataFrameId, 10)) {
        logUnparsable(unitText, "An error happen during parsing of dataFrameIdStr=" + dataFrameIdStr + ".");
        return nullptr;
    }
    QString body = head.mid(firstBlank).trimmed();
    const bool isSynchronized = body.startsWith(u'!');
    if (isSynchronized)
        body.remove(0, 1);
    if (body.isEmpty()) {
        logUnparsable(unitText, QStringLiteral("Data frame string or \"OK\" expected."));
        return nullptr;
    }
    if (body == QLatin1String("OK"))
        return std::make_unique<DataFrameConfirmation>(dataFrameId);
    return std::make_unique<DataFrame>(dataFrameId, body, isSynchronized);
}

} // namespace network_core_impl
