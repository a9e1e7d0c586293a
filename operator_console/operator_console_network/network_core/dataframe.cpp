#include "network_core/dataframe.h"

#include "network_core/argsstringreader.h"
#include "network_core/processidcounters.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_base/tostringhelper.h"

namespace network_core_impl {

namespace {

const QString LoginCommandName = QStringLiteral("OPLOGIN");
const QString PasswordMask = QStringLiteral(" ******");
// The login command's name, transaction id, company login and operator login
// may be shown; the password and whatever follows it may not.
constexpr int LoginItemsShown = 4;

// Writes `value` in decimal (a minus sign when negative) to `out`, which holds
// 20 units; returns the count written.
qsizetype writeDecimal(qint64 value, char16_t* out)
{
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    char16_t digits[20];
    qsizetype count = 0;
    do {
        digits[count++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    qsizetype length = 0;
    if (value < 0)
        out[length++] = u'-';
    while (count > 0)
        out[length++] = digits[--count];
    return length;
}

} // namespace

DataFrame::DataFrame(const QString& networkString)
    : NetworkUnit(DataFrameType)
    , m_dataFrameId(ProcessIdCounters::nextDataFrameId())
    , m_networkString(networkString)
{ }

DataFrame::DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized)
    : NetworkUnit(DataFrameType)
    , m_dataFrameId(dataFrameId)
    , m_networkString(networkString)
    , m_isSynchronized(isSynchronized)
{ }

int DataFrame::checksum() const
{
    return StringUtil::hashCode(toCoreString());
}

QString DataFrame::toDataFrameString() const
{
    // Built in one piece: a frame's text is made at every send.
    char16_t id[24];
    const qsizetype idLength = writeDecimal(m_dataFrameId, id);
    QString text;
    text.reserve(idLength + 1 + m_networkString.size() + 12);
    text.append(QStringView(id, idLength));
    text.append(u' ');
    text.append(m_networkString);
    char16_t checksum[24];
    const qsizetype checksumLength = writeDecimal(StringUtil::hashCode(text), checksum);
    text.append(u' ');
    text.append(QStringView(checksum, checksumLength));
    return text;
}

QString DataFrame::toString() const
{
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)));
    helper.append(QStringLiteral("m_dataFrameId"), QString::number(m_dataFrameId));
    if (m_networkString.startsWith(LoginCommandName)) {
        helper.append(QStringLiteral("m_networkString"), u'"' + loginCommandShownPart(m_networkString));
        QString text = helper.toString();
        text.chop(1); // the closing bracket
        return text + PasswordMask + u']';
    }
    helper.append(QStringLiteral("m_networkString"), u'"' + m_networkString + u'"');
    helper.append(QStringLiteral("m_isSynchronized"), m_isSynchronized);
    helper.append(QStringLiteral("m_sendCounter"), QString::number(m_sendCounter));
    helper.append(QStringLiteral("m_lastSendAttemptTimeMillis"), QString::number(m_lastSendAttemptTimeMillis));
    return helper.toString();
}

QString DataFrame::toCoreString() const
{
    return QString::number(m_dataFrameId) + u' ' + m_networkString;
}

QString DataFrame::loginCommandShownPart(const QString& networkString)
{
    // The items are cut from the text as they stand, so a login with blanks
    // keeps its length prefix. The reader stays quiet: its error lines would
    // quote the whole command, password included.
    ArgsStringReader reader(networkString, ArgsStringReader::Quiet);
    qsizetype shownEnd = 0;
    QString item;
    for (int i = 0; i < LoginItemsShown && reader.next(&item) == ArgsStringReader::Item; ++i)
        shownEnd = reader.position();
    return networkString.left(shownEnd);
}

} // namespace network_core_impl
