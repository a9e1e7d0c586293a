/*
 * Runs seeded pseudo-random texts through the unit encoder, the decoder and the readers of
 * received units. Corpus makes the input; plainEncode() and plainDecode() are slow, direct models
 * that the real codec has to match result by result. The reader test has no such model: it feeds
 * every outcome into one SHA-256 digest and compares its first half with a recorded value. Every
 * draw advances the one generator in Corpus, so adding, removing or reordering draws changes all
 * later input and with it that digest.
 */
#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/dataframe.h"
#include "network_core/dataframeconfirmation.h"
#include "network_core/httpchannelutil.h"
#include "network_core/networkevent.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/networkunitstringpraser.h"

#include "qtaux_core_base/stringutil.h"

#include "test_support/testrunner.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace network_core_impl;

namespace {

// A fixed corpus of texts, encoded texts and unit texts, drawn from units that
// matter to the codec: the plain ones, the escape marks, blanks and other white
// space, controls, Latin-1, the rest of the BMP, lone and paired surrogates.
class Corpus
{
public:
    // The same seed gives the same sequence on every run, which is what makes a failure repeatable
    // and the recorded digest possible.
    explicit Corpus(quint32 seed)
        : m_random(seed)
    { }

    QString text(int maxLength)
    {
        // The two surrogates at the end are drawn separately, so they turn up alone or in the
        // wrong order as well as in a valid pair.
        static const QString pool = QStringLiteral("AZaz09.-_* \t\n\r\f\v!\"#%&'()+,/:;<=>?@[\\]^`{|}~") + QString(QChar(0)) + QChar(0x7F)
            + QChar(0x85) + QChar(0xA0) + QChar(0xE9) + QChar(0xFF) + QChar(0x100) + QChar(0x416) + QChar(0x2028) + QChar(0x3000)
            + QChar(0xFEFF) + QChar(0xFFFF) + QChar(0xD83D) + QChar(0xDE00);
        QString result;
        // bounded() leaves out its upper end, so the + 1 makes maxLength itself possible; a length
        // of 0 occurs too.
        const int length = int(m_random.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            // About one unit in eight comes from the full 16-bit range, the others from the pool.
            if (m_random.bounded(8) == 0)
                result += QChar(char16_t(m_random.bounded(0x10000)));
            else
                result += pool.at(int(m_random.bounded(int(pool.size()))));
        }
        return result;
    }

    // Texts made of what an encoded unit holds, and of what makes a group bad.
    QString encodedLike(int maxLength)
    {
        static const QString pool = QStringLiteral("Aa0.9fF-_*_*gGzZ ") + QChar(0xE9) + QChar(0x4E2D);
        QString result;
        const int length = int(m_random.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i)
            result += pool.at(int(m_random.bounded(int(pool.size()))));
        return result;
    }

    // Unit texts as a server might send them, well-formed or not.
    QString unitText()
    {
        static const QStringList separators { " ", "  ", "\t", " \t ", QString(QChar(0xA0)), QString(QChar(0x3000)) + ' ' };
        // The two long numbers are the largest signed 64-bit value and the one just above it,
        // which no longer fits. The others try signs, a leading zero, a non-number and an empty
        // id.
        static const QStringList ids { "7", "1700000000002", "-5", "+9", "9223372036854775807", "9223372036854775808", "x", "", "07" };
        static const QStringList bodies { "OK", "!OK", "ok", "!", "", "MESSAGE 5 42 1700000000000 .8.Hi there", "Ev", "Ev 12", "Ev x a",
            "!Ev 3 .6.hello ", "Ev 5 a \u3000", "Ev 5 \u00a0 b", "Ev \t5\r .1.\n" };
        QString head = pick(QStringList { "", " ", "\t" }) + pick(ids) + pick(separators);
        head += m_random.bounded(3) == 0 ? text(40) : pick(bodies);
        if (m_random.bounded(4) == 0)
            head += pick(separators);
        // The hash covers everything before the blank that precedes the checksum, including a
        // trailing separator that may just have been added.
        const int checksum = StringUtil::hashCode(head);
        // Two of the five values reach the default and get the right checksum. The others leave it
        // out, make it one too high, or put malformed text in its place.
        switch (m_random.bounded(5)) {
        case 0:
            return head;
        case 1:
            return head + ' ' + QString::number(checksum + 1);
        case 2:
            return head + ' ' + pick(QStringList { "x", "", "2147483648", " 1", "1\r" });
        default:
            return head + ' ' + QString::number(checksum);
        }
    }

private:
    // The list must not be empty, since there would be no index to draw.
    QString pick(const QStringList& list) { return list.at(int(m_random.bounded(int(list.size())))); }

    QRandomGenerator m_random;
};

// The encoding as its rules read, unit by unit.
QString plainEncode(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        // For example, a blank becomes "-", "-" itself "_2D", U+00E9 "_E9" and U+0416 "*0416". The
        // marks "-", "_" and "*" are escaped themselves, so in encoded text they can only be
        // marks.
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.')
            result += c;
        else if (u == u' ')
            result += u'-';
        else if (u < 256)
            result += u'_' + QStringLiteral("%1").arg(int(u), 2, 16, QChar(u'0')).toUpper();
        else
            result += u'*' + QStringLiteral("%1").arg(int(u), 4, 16, QChar(u'0')).toUpper();
    }
    return result;
}

// The decoding as its rules read; false for a group that is not hexadecimal.
bool plainDecode(const QString& text, QString* out)
{
    // Built apart from *out, so that a bad group leaves the caller's string as it was.
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'-') {
            result += u' ';
            ++i;
        } else if (c == u'_' || c == u'*') {
            // mid() returns less at the end of the text, and a short group is still accepted: a
            // final "_9" decodes to U+0009. Only a mark with nothing after it fails for being
            // empty.
            const QString group = text.mid(i + 1, c == u'_' ? 2 : 4);
            bool ok = !group.isEmpty();
            for (const QChar digit : group)
                ok = ok && QStringLiteral("0123456789abcdefABCDEF").contains(digit);
            if (!ok)
                return false;
            result += QChar(char16_t(group.toUInt(nullptr, 16)));
            i += 1 + group.size();
        } else {
            // Characters that are no marks pass through unchanged, even those the encoder would
            // have escaped, such as a raw blank.
            result += c;
            ++i;
        }
    }
    *out = result;
    return true;
}

// Swallows every message, so that thousands of malformed units cannot flood the test output.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

/// The unit codec and the readers of received units on a fixed corpus: the
/// encoder and decoder agree with their rules read plainly, and every reader
/// gives the results recorded when the corpus was made, so that a faster
/// implementation cannot change a single result unnoticed.
class tst_UnitCodecCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, so the silence ends with
    // the test and the previous handler is back in place.
    void init() { m_previousHandler = qInstallMessageHandler(&quiet); }
    void cleanup() { qInstallMessageHandler(m_previousHandler); }

    void encodeAndDecodeFollowTheirRules();
    void readersGiveTheRecordedResults();

private:
    QtMessageHandler m_previousHandler = nullptr;
};

void tst_UnitCodecCorpus::encodeAndDecodeFollowTheirRules()
{
    Corpus corpus(20240611);
    for (int i = 0; i < 3000; ++i) {
        const QString text = corpus.text(300);
        const QString encoded = NetworkUnitStringEncoder::encode(text);
        QCOMPARE(encoded, plainEncode(text));
        QString decoded;
        QVERIFY(NetworkUnitStringEncoder::decode(encoded, &decoded));
        QCOMPARE(decoded, text);

        const QString encodedLike = corpus.encodedLike(40);
        QString expected;
        // A marker that shows whether decode() wrote to its output: after a failure it must still
        // be there, after a success the decoded text must have replaced it.
        QString found = QStringLiteral("untouched");
        const bool ok = plainDecode(encodedLike, &expected);
        QCOMPARE(NetworkUnitStringEncoder::decode(encodedLike, &found), ok);
        QCOMPARE(found, ok ? expected : QStringLiteral("untouched"));
    }
}

void tst_UnitCodecCorpus::readersGiveTheRecordedResults()
{
    Corpus corpus(7);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    auto add = [&digest](const QString& text) {
        // Hashes the UTF-16 units as they lie in memory, two bytes each, so the digest depends on
        // the byte order of the machine.
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        // Ends each entry, so that "ab" then "c" does not hash like "a" then "bc".
        digest.addData(QByteArrayView("\0\1", 2));
    };
    for (int i = 0; i < 4000; ++i) {
        const QString unitText = corpus.unitText();
        add(HttpChannelUtil::isChecksumOk(unitText) ? QStringLiteral("checksum ok") : QStringLiteral("checksum bad"));
        QString extracted;
        // Encoded text holds only letters, digits and the marks . - _ *, so quotes or blanks in
        // the unit cannot break the form of the command.
        const QString command = QStringLiteral("top.frame( \"%1\" )").arg(NetworkUnitStringEncoder::encode(unitText));
        add(HttpChannelUtil::extractNetworkUnitString(command, &extracted) ? extracted : QStringLiteral("not extracted"));

        const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(unitText);
        if (!unit) {
            add(QStringLiteral("no unit"));
            continue;
        }
        // The type has to be tested before the cast, as static_cast checks nothing; a unit of any
        // other type is read as a DataFrame below.
        if (unit->type() == NetworkUnit::DataFrameConfirmationType) {
            add(QStringLiteral("confirmation %1").arg(static_cast<const DataFrameConfirmation*>(unit.get())->dataFrameId()));
            continue;
        }
        const auto* frame = static_cast<const DataFrame*>(unit.get());
        add(QStringLiteral("frame %1 %2").arg(frame->dataFrameId()).arg(frame->isSynchronized()));
        add(frame->networkString());
        add(frame->toDataFrameString());
        // Parsing starts from the frame's own network string, not from unitText, so the digest
        // also covers what the frame kept of it.
        ChatServerNetworkEvent event;
        if (ChatServerNetworkEventFactory::createChatServerNetworkEvent(frame->networkString(), &event))
            add(QStringLiteral("event %1 %2 ").arg(event.name).arg(event.transactionId) + event.argsString);
        else
            add(QStringLiteral("no event"));
    }
    // 32 hex digits are the first 16 bytes of the hash. A mismatch only says that some result or
    // some input changed, not which one.
    QCOMPARE(QString::fromLatin1(digest.result().toHex().left(32)), QStringLiteral("38fae86e91608e544065bcdd2326c41c"));
}

TALVORA_TEST_CLASS(tst_UnitCodecCorpus)
#include "tst_unitcodeccorpus.moc"
