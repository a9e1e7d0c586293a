// Throughput of the unit codec, the receiving path and the args reader, printed
// as operations per second of processor time. Not a test: run it by hand on a
// release build.

#include "network_core/args.h"
#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/dataframe.h"
#include "network_core/httpchannelutil.h"
#include "network_core/networkevent.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/networkunitstringpraser.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

using namespace network_core_impl;

namespace {

constexpr qint64 RoundNanos = 300 * 1000 * 1000;
constexpr int Rounds = 5;

// Processor time of this thread: on a shared machine the clock on the wall
// also counts the time other processes took.
qint64 threadCpuNanos()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Operations per second of the thread's processor time: the median of a few
// rounds, each running `operation` in batches for RoundNanos.
double measure(const std::function<void()>& operation)
{
    constexpr int Batch = 1000;
    std::vector<double> rates;
    for (int round = 0; round < Rounds; ++round) {
        const qint64 start = threadCpuNanos();
        qint64 count = 0;
        qint64 elapsed = 0;
        do {
            for (int i = 0; i < Batch; ++i)
                operation();
            count += Batch;
            elapsed = threadCpuNanos() - start;
        } while (elapsed < RoundNanos);
        rates.push_back(double(count) * 1e9 / double(elapsed));
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

// A MESSAGE unit of at least `length` UTF-16 units, with blanks, punctuation
// and a few non-ASCII letters as a chat text has them.
QString messageUnitText(int length)
{
    const QString sample = QString::fromUtf8("Hello, how can I help you today? Ваш заказ №42 is on its way - café. ").repeated(4);
    for (int textLength = 1;; ++textLength) {
        Args args;
        args.add(42);
        args.add(Q_INT64_C(1700000000000));
        args.add(sample.left(textLength));
        const DataFrame frame(Q_INT64_C(1700000000002), "MESSAGE 5 " + args.toArgsString(), false);
        const QString unitText = frame.toDataFrameString();
        if (unitText.size() >= length)
            return unitText;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    const QString unitText = messageUnitText(200);
    const QString encoded = NetworkUnitStringEncoder::encode(unitText);
    const QString payload = unitText.section(u' ', 1, -2);

    qint64 sink = 0;
    const double encodePerSecond = measure([&] {
        const DataFrame frame(Q_INT64_C(1700000000002), payload, false);
        sink += NetworkUnitStringEncoder::encode(frame.toDataFrameString()).size();
    });
    const double parsePerSecond = measure([&] {
        QString decoded;
        if (NetworkUnitStringEncoder::decode(encoded, &decoded)) {
            const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(decoded);
            sink += unit ? unit->type() + 1 : 0;
        }
    });

    // What the connection does with a received unit: the script command's
    // argument, decoded and checksum-tested, read into a unit and an event.
    const QString command = QStringLiteral("top.frame(\"%1\")").arg(encoded);
    const double receivePerSecond = measure([&] {
        QString text;
        ChatServerNetworkEvent event;
        if (HttpChannelUtil::extractNetworkUnitString(command, &text)) {
            const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(text);
            if (unit && unit->type() == NetworkUnit::DataFrameType
                && ChatServerNetworkEventFactory::createChatServerNetworkEvent(
                    static_cast<const DataFrame*>(unit.get())->networkString(), &event))
                sink += event.argsString.size();
        }
    });
    // Both ends of the codec in one go: framed, encoded, decoded, tested, read.
    const double fullPassPerSecond = measure([&] {
        const DataFrame frame(Q_INT64_C(1700000000002), payload, false);
        QString decoded;
        if (NetworkUnitStringEncoder::decode(NetworkUnitStringEncoder::encode(frame.toDataFrameString()), &decoded)
            && HttpChannelUtil::isChecksumOk(decoded)) {
            const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(decoded);
            sink += unit ? unit->type() + 1 : 0;
        }
    });

    // The arguments of a server event: ids, flags and a length-prefixed text.
    const QString argsString = payload.section(u' ', 2);
    const double argsPerSecond = measure([&] {
        Args args;
        if (args.loadFromArgsString(argsString))
            sink += args.count();
    });

    out << "MESSAGE unit: " << unitText.size() << " units, encoded " << encoded.size() << " units\n";
    out << "units framed and encoded per second: " << qint64(encodePerSecond) << "\n";
    out << "units decoded and parsed per second: " << qint64(parsePerSecond) << "\n";
    out << "script commands read into events per second: " << qint64(receivePerSecond) << "\n";
    out << "full passes (framed, encoded, decoded, tested, read) per second: " << qint64(fullPassPerSecond) << "\n";
    out << "args strings read per second (" << argsString.size() << " units, 3 items): " << qint64(argsPerSecond) << "\n";
    out << "(checksum of the work done: " << sink << ")\n";
    return 0;
}
