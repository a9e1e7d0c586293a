// Throughput of the unit codec and the args reader, printed as operations per
// second. Not a test: run it by hand on a release build.

#include "network_core/args.h"
#include "network_core/dataframe.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/networkunitstringpraser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

using namespace network_core_impl;

namespace {

constexpr qint64 MinimumRunMillis = 1500;

// Runs `operation` in rounds until MinimumRunMillis have passed; returns operations per second.
double measure(const std::function<void()>& operation)
{
    constexpr int Round = 1000;
    QElapsedTimer timer;
    timer.start();
    qint64 count = 0;
    do {
        for (int i = 0; i < Round; ++i)
            operation();
        count += Round;
    } while (timer.elapsed() < MinimumRunMillis);
    return double(count) * 1e9 / double(timer.nsecsElapsed());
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
    out << "args strings read per second (" << argsString.size() << " units, 3 items): " << qint64(argsPerSecond) << "\n";
    out << "(checksum of the work done: " << sink << ")\n";
    return 0;
}
