/*
 * Turns a byte count into a short text by cutting it into groups of 10 bits, one per unit. The
 * highest non-zero group gives the whole number and the group below it the decimals, cut off and
 * not rounded.
 */
#include "qtaux_core_middle/datasizeformatter.h"

#include <QDebug>

namespace {

constexpr int GroupBits = 10;
constexpr int GroupMask = (1 << GroupBits) - 1;
constexpr int TopUnitIndex = 6; // the exabytes, bits 60 to 63

int groupAt(qint64 bytes, int index)
{
    return int((bytes >> (GroupBits * index)) & GroupMask);
}

} // namespace

QString DataSizeFormatter::format(qint64 bytes)
{
    if (bytes < 0) {
        qCritical() << "Invalid dataSize:" << bytes;
        bytes = 0;
    }
    int unitIndex = 0;
    int whole = 0;
    // A positive qint64 has 63 bits, leaving 3 for the exabytes, so the whole part is at most 7
    // here.
    if (bytes >= (Q_INT64_C(1) << (GroupBits * TopUnitIndex))) {
        unitIndex = TopUnitIndex;
        whole = int(bytes >> (GroupBits * TopUnitIndex));
    } else {
        // Stops above 0, so counts below 1024, zero included, stay in bytes.
        for (int index = TopUnitIndex - 1; index > 0; --index) {
            if (groupAt(bytes, index) != 0) {
                unitIndex = index;
                break;
            }
        }
        whole = groupAt(bytes, unitIndex);
    }
    // 1000 to 1023 would take four digits: shown as 0.97 to 0.99 of the next unit.
    if (whole >= 1000) {
        // 1000 KB becomes 0.97MB: the old group now supplies the decimals.
        ++unitIndex;
        whole = 0;
    }
    QString text = QString::number(whole);
    if (unitIndex > 0 && text.size() <= 2) {
        const QString fraction = toPercentOf1024(groupAt(bytes, unitIndex - 1));
        // 1536 gives "1.50KB", 10752 gives "10.5KB".
        text += text.size() == 1 ? fraction : fraction.left(2);
    }
    return text + toLengthUnit(unitIndex);
}

QString DataSizeFormatter::toPercentOf1024(int group)
{
    QString text = QStringLiteral(".");
    // 102 gives 9, which needs the zero to read .09; 103 gives 10.
    if (group <= 102)
        text += QLatin1Char('0');
    return text + QString::number(group * 100 / 1024);
}

QString DataSizeFormatter::toLengthUnit(int unitIndex)
{
    switch (unitIndex) {
    case 0:
        return QStringLiteral("B");
    case 1:
        return QStringLiteral("KB");
    case 2:
        return QStringLiteral("MB");
    case 3:
        return QStringLiteral("GB");
    case 4:
        return QStringLiteral("TB");
    case 5:
        return QStringLiteral("PB");
    case 6:
        return QStringLiteral("EB");
    default:
        return QStringLiteral("?");
    }
}
