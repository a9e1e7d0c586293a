#include "network_core/networkunitstringencoder.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

bool isPlain(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') || unit == u'.';
}

bool isHexDigit(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F') || (unit >= u'a' && unit <= u'f');
}

void appendHex(QString* out, char16_t unit, int digitCount)
{
    for (int shift = 4 * (digitCount - 1); shift >= 0; shift -= 4)
        out->append(QChar(HexDigits[(unit >> shift) & 0xF]));
}

// The number conversion alone would also take a sign, blanks or an "0x"
// prefix, which no encoder writes: such a group is as malformed as "zz".
bool parseHexGroup(const QString& group, qint64* value)
{
    if (group.isEmpty())
        return false;
    for (const QChar c : group) {
        if (!isHexDigit(c))
            return false;
    }
    return Scalars::fromString(group, value, 16);
}

} // namespace

QString NetworkUnitStringEncoder::encode(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (isPlain(unit)) {
            result.append(c);
        } else if (unit == u' ') {
            result.append(u'-');
        } else if (unit < 256) {
            result.append(u'_');
            appendHex(&result, unit, 2);
        } else {
            result.append(u'*');
            appendHex(&result, unit, 4);
        }
    }
    return result;
}

bool NetworkUnitStringEncoder::decode(const QString& text, QString* out)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == u'-') {
            result.append(u' ');
            ++i;
            continue;
        }
        if (c != u'_' && c != u'*') {
            result.append(c);
            ++i;
            continue;
        }
        const qsizetype digitCount = c == u'_' ? 2 : 4;
        // A group cut short by the end of the text is used as far as it goes.
        const QString group = text.mid(i + 1, digitCount);
        qint64 value = 0;
        if (!parseHexGroup(group, &value)) {
            qCritical().noquote() << "Error happen while Int64::ParseInt64(" + group + ", 16, &digit);"
                                  << "str=" + StringUtil::cutForLog(text);
            return false;
        }
        result.append(QChar(char16_t(value)));
        i += 1 + group.size();
    }
    *out = result;
    return true;
}

} // namespace network_core_impl
