#include "network_core/networkunitstringencoder.h"

#include "qtaux_core_base/stringutil.h"

#include <QDebug>

#include <array>
#include <cstring>

namespace network_core_impl {

namespace {

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

// The encoding of each unit below 256, padded to three units, and its length:
// copying three units and moving on by the length needs no branch per unit.
struct ShortEncoding
{
    char16_t units[3];
    quint8 length;
};

constexpr std::array<ShortEncoding, 256> makeShortEncodings()
{
    std::array<ShortEncoding, 256> encodings {};
    for (int u = 0; u < 256; ++u) {
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.';
        if (plain)
            encodings[size_t(u)] = { { char16_t(u), 0, 0 }, 1 };
        else if (u == ' ')
            encodings[size_t(u)] = { { u'-', 0, 0 }, 1 };
        else
            encodings[size_t(u)] = { { u'_', HexDigits[u >> 4], HexDigits[u & 0xF] }, 3 };
    }
    return encodings;
}

constexpr std::array<ShortEncoding, 256> ShortEncodings = makeShortEncodings();
constexpr qsizetype LongEncodingLength = 5; // "*HHHH", for a unit from 256 up

// The value of a hexadecimal digit, -1 for anything else (the number
// conversion would also take a sign, blanks or an "0x", which no encoder writes).
int hexValue(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    return -1;
}

} // namespace

// Sized in a first pass and written in a second: a unit is encoded at every
// post and resend, so the text is not grown unit by unit.
QString NetworkUnitStringEncoder::encode(QStringView text)
{
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    qsizetype length = 0;
    for (const char16_t* in = begin; in != end; ++in)
        length += *in < 256 ? ShortEncodings[*in].length : LongEncodingLength;
    // Room for the padding of the last short encoding.
    QString result(length + 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(result.data());
    for (const char16_t* in = begin; in != end; ++in) {
        const char16_t unit = *in;
        if (unit < 256) {
            const ShortEncoding& encoding = ShortEncodings[unit];
            std::memcpy(out, encoding.units, sizeof(encoding.units));
            out += encoding.length;
            continue;
        }
        *out++ = u'*';
        *out++ = HexDigits[unit >> 12];
        *out++ = HexDigits[(unit >> 8) & 0xF];
        *out++ = HexDigits[(unit >> 4) & 0xF];
        *out++ = HexDigits[unit & 0xF];
    }
    result.truncate(length);
    return result;
}

bool NetworkUnitStringEncoder::decode(QStringView text, QString* out)
{
    const char16_t* const begin = text.utf16();
    const qsizetype size = text.size();
    // Decoding never lengthens the text.
    QString result(size, Qt::Uninitialized);
    auto* const resultBegin = reinterpret_cast<char16_t*>(result.data());
    char16_t* written = resultBegin;
    qsizetype i = 0;
    while (i < size) {
        const char16_t unit = begin[i];
        if (unit != u'_' && unit != u'*') {
            // Without a branch on the frequent "-".
            *written++ = unit == u'-' ? u' ' : unit;
            ++i;
            continue;
        }
        // A group cut short by the end of the text is used as far as it goes.
        const qsizetype digitCount = qMin<qsizetype>(unit == u'_' ? 2 : 4, size - i - 1);
        int value = 0;
        bool ok = digitCount > 0;
        for (qsizetype k = 1; ok && k <= digitCount; ++k) {
            const int digit = hexValue(begin[i + k]);
            ok = digit >= 0;
            value = value * 16 + digit;
        }
        if (!ok) {
            const QString group = text.mid(i + 1, digitCount).toString();
            qCritical().noquote() << "Error happen while Int64::ParseInt64(" + group + ", 16, &digit);"
                                  << "str=" + StringUtil::cutForLog(text.toString());
            return false;
        }
        *written++ = char16_t(value);
        i += 1 + digitCount;
    }
    result.truncate(written - resultBegin);
    *out = result;
    return true;
}

} // namespace network_core_impl
