#include "qtaux_core_middle/passwordencryptor.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/javarandom.h"

#include <cstdlib>

// The offsets depend only on the position in the text, never on the password.
class PasswordEncryptor::OffsetSequence
{
public:
    int next()
    {
        m_seed = JavaRandom(qint64(m_seed)).nextInt32();
        return std::abs(m_seed % OffsetModulus);
    }

private:
    qint32 m_seed = OffsetSequenceSeed;
};

QString PasswordEncryptor::encryptPassword(QString const& password)
{
    OffsetSequence offsets;
    QString text;
    for (const QChar unit : password) {
        const QString digits = QString::number(int(unit.unicode()) + offsets.next(), 36);
        text += QString::number(digits.size(), 36) + digits;
    }
    return StringUtil::reversed(text);
}

QString PasswordEncryptor::decryptPassword(QString const& scrambled)
{
    const QString text = StringUtil::reversed(scrambled);
    OffsetSequence offsets;
    QString password;
    qsizetype position = 0;
    while (position < text.size()) {
        qint32 length = 0;
        if (!Scalars::fromString(QString(text.at(position)), &length, 36))
            return QString();
        qint32 value = 0;
        if (!Scalars::fromString(text.mid(position + 1, length), &value, 36))
            return QString();
        const int unit = value - offsets.next();
        // No unit of a password scrambles to a value outside this range; such a
        // text was not written by the scramble and must not turn into a
        // truncated password.
        if (unit < 0 || unit > 0xFFFF)
            return QString();
        password.append(QChar(char16_t(unit)));
        position += length + 1;
    }
    return password; // Null for an empty text.
}
