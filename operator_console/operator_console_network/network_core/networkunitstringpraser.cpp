#include "network_core/networkunitstringpraser.h"

#include "network_core/dataframe.h"
#include "network_core/dataframeconfirmation.h"

#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString TwoBlanksExpected = QStringLiteral("At the least two space chars expected:");
const QString TwoBlanksExplained = QStringLiteral("first space char after dataFrameId and last space char before checksum.");

QStringView trimmedLeft(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

void logUnparsable(const QString& unitText, const QString& reason)
{
    qCritical().noquote() << "Unable to parse networkUnitString=" + StringUtil::cutForLog(unitText) + ";" << reason;
}

} // namespace

std::unique_ptr<NetworkUnit> NetworkUnitStringPraser::prase(const QString& unitText)
{
    const qsizetype lastBlank = unitText.lastIndexOf(u' ');
    if (lastBlank < 0) {
        logUnparsable(unitText, TwoBlanksExpected + TwoBlanksExplained);
        return nullptr;
    }
    // Only white space before the frame id and around the separators is
    // trimmed: the payload runs up to the blank before the checksum, so an
    // item at its end keeps the white space that its length prefix covers.
    const QStringView head = trimmedLeft(QStringView(unitText).left(lastBlank));
    const qsizetype firstBlank = head.indexOf(u' ');
    if (firstBlank < 0 || head.mid(firstBlank).trimmed().isEmpty()) {
        logUnparsable(unitText, TwoBlanksExpected + u' ' + TwoBlanksExplained);
        return nullptr;
    }
    // The toolkit's number conversion, on the view (as Scalars::fromString does on a copy).
    const QStringView dataFrameIdStr = head.left(firstBlank);
    bool isNumber = false;
    const qint64 dataFrameId = dataFrameIdStr.toLongLong(&isNumber, 10);
    if (!isNumber) {
        logUnparsable(
            unitText, "An error happen during parsing of dataFrameIdStr=" + StringUtil::cutForLog(dataFrameIdStr.toString()) + ".");
        return nullptr;
    }
    QStringView body = trimmedLeft(head.mid(firstBlank));
    const bool isSynchronized = body.startsWith(u'!');
    if (isSynchronized)
        body = body.mid(1);
    const QStringView bodyTrimmed = body.trimmed();
    if (bodyTrimmed.isEmpty()) {
        logUnparsable(unitText, QStringLiteral("Data frame string or \"OK\" expected."));
        return nullptr;
    }
    if (bodyTrimmed == QLatin1String("OK"))
        return std::make_unique<DataFrameConfirmation>(dataFrameId);
    return std::make_unique<DataFrame>(dataFrameId, body.toString(), isSynchronized);
}

} // namespace network_core_impl
