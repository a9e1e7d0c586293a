/*
 * Runs one set of checks over every section class listed in a table. sectionKinds maps a class
 * name to a SectionKind, whose functions hide the concrete type behind ConfigSection. The data
 * functions make one row per class for identity and one per stored key for everyKeyRoundTrips.
 * Rows carry only texts, and each test looks its kind up again by class name, so a class added to
 * the table is covered without new test code.
 */
#include "sectiontesthelpers.h"

#include "config/commonconfig.h"
#include "config/diagnosticsconfig.h"
#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/networkproxyconfig.h"
#include "config/regionalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"
#include "config/visitortableconfig.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QMap>
#include <QTest>

#include <functional>
#include <memory>

using section_tests::leaves;
using section_tests::otherValue;

namespace {

// What the tests need from a class without naming it. Construction and static look-ups cannot be
// virtual, so they are held as functions; create passes ownership to the caller.
struct SectionKind
{
    QString subKey;
    std::function<ConfigSection*()> create;
    std::function<const ConfigSection&()> getDefault;
    std::function<const ConfigSection&(const ConfigSections&)> getFrom;
};

template <typename T> SectionKind kindOf(const QString& subKey)
{
    // The spelled-out return types are needed: a lambda would otherwise deduce a return by value,
    // and the reference would refer to a temporary instead of the shared default or the section in
    // the set.
    return SectionKind { subKey, [] { return new T(); }, []() -> const ConfigSection& { return T::getDefault(); },
        [](const ConfigSections& sections) -> const ConfigSection& { return T::getFrom(sections); } };
}

const QMap<QString, SectionKind>& sectionKinds()
{
    // Built on first use, because the ClassName constants are defined in other source files and
    // the order of initialisation between source files is not fixed.
    static const QMap<QString, SectionKind> kinds {
        { CommonConfig::ClassName, kindOf<CommonConfig>(QStringLiteral("common")) },
        { NetworkProxyConfig::ClassName, kindOf<NetworkProxyConfig>(QStringLiteral("connection")) },
        { DiagnosticsConfig::ClassName, kindOf<DiagnosticsConfig>(QStringLiteral("diagnostics")) },
        { RegionalConfig::ClassName, kindOf<RegionalConfig>(QStringLiteral("regional")) },
        { LoginConfig::ClassName, kindOf<LoginConfig>(QStringLiteral("login")) },
        { GeneralConfig::ClassName, kindOf<GeneralConfig>(QStringLiteral("general")) },
        { EventsConfig::ClassName, kindOf<EventsConfig>(QStringLiteral("events")) },
        { ViewConfig::ClassName, kindOf<ViewConfig>(QStringLiteral("view")) },
        { RoomTabPaneConfig::ClassName, kindOf<RoomTabPaneConfig>(QStringLiteral("roomTabPane")) },
        { TextMessagePaneConfig::ClassName, kindOf<TextMessagePaneConfig>(QStringLiteral("text-message-pane")) },
        { TextMessageEditorConfig::ClassName, kindOf<TextMessageEditorConfig>(QStringLiteral("text-message-editor")) },
        { VisitorTableConfig::ClassName, kindOf<VisitorTableConfig>(QStringLiteral("visitorTable")) },
    };
    return kinds;
}

QString leafOf(const Opts& opts, const QString& path)
{
    // The fallback keeps a missing key apart from one that is stored as an empty string.
    return opts.getString(path, QStringLiteral("<missing>"));
}

} // namespace

// What every section of the console shares: its identity, the defaults as
// one instance, the look-up in a set, and that each stored value is read back,
// written again and counted in the comparison.
class tst_SectionRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity_data();
    void identity();
    void everyKeyRoundTrips_data();
    void everyKeyRoundTrips();
};

void tst_SectionRoundTrip::identity_data()
{
    QTest::addColumn<QString>("className");
    for (auto it = sectionKinds().constBegin(); it != sectionKinds().constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void tst_SectionRoundTrip::identity()
{
    QFETCH(QString, className);
    // QMap::value returns a copy; binding it to a const reference keeps that copy alive to the end
    // of the test.
    const SectionKind& kind = sectionKinds().value(className);

    const std::unique_ptr<ConfigSection> section(kind.create());
    QCOMPARE(section->className(), className);
    QCOMPARE(section->subKey(), kind.subKey);
    // A new section holds what an empty store gives, and the shared default too.
    std::unique_ptr<ConfigSection> read(kind.create());
    read->fromOpts(Opts());
    QVERIFY(read->onSubclassEquals(*section));
    QVERIFY(kind.getDefault().onSubclassEquals(*section));

    const std::unique_ptr<ConfigSection> clone(section->clone());
    QCOMPARE(clone->className(), className);
    QCOMPARE(clone->subKey(), kind.subKey);
    QVERIFY(clone->onSubclassEquals(*section));

    const ConfigSections set({ kind.create() });
    // Addresses are compared, because an equal value could just as well be the shared default.
    QCOMPARE(&kind.getFrom(set), set.sections().first());

    LogCapture log;
    // With no such section in the set, the look-up gives a section equal to the defaults and logs
    // one message naming the class. The temporary set is gone after this statement, so the result
    // must not live inside it.
    const ConfigSection& fallback = kind.getFrom(ConfigSections());
    QVERIFY(fallback.onSubclassEquals(*section));
    // (A new CommonConfig also logs that it read no language code.)
    const QStringList notFound = log.texts(QtCriticalMsg).filter(QStringLiteral("ConfigSection not found"));
    QCOMPARE(notFound, QStringList { QStringLiteral("ConfigSection not found by configSectionClassName=") + className });
}

void tst_SectionRoundTrip::everyKeyRoundTrips_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");

    for (auto it = sectionKinds().constBegin(); it != sectionKinds().constEnd(); ++it) {
        // The keys come from the section's own toOpts, so a newly stored key gets its row by
        // itself, while a key that toOpts omits is not tested.
        const std::unique_ptr<ConfigSection> section(it->create());
        for (const auto& [path, value] : leaves(section->toOpts())) {
            // The language is stored as a known code; any other reads as English.
            const QString changed = path == QLatin1String("m_displayLanguage") ? QStringLiteral("ru") : otherValue(value);
            // A row is named by class and key, as in TextMessageEditorConfig/m_zoomPercent, which
            // shows at once which key failed.
            QTest::addRow("%s/%s", qPrintable(it.key()), qPrintable(path)) << it.key() << path << changed;
        }
    }
}

void tst_SectionRoundTrip::everyKeyRoundTrips()
{
    QFETCH(QString, className);
    QFETCH(QString, path);
    QFETCH(QString, value);
    const SectionKind& kind = sectionKinds().value(className);

    const std::unique_ptr<ConfigSection> defaults(kind.create());
    // Everything but one key stays at its default, so a difference found below is due to that key.
    Opts stored = defaults->toOpts();
    stored.putString(path, value);

    const std::unique_ptr<ConfigSection> section(kind.create());
    section->fromOpts(stored);

    if (className == ViewConfig::ClassName && path == QLatin1String("m_isMenuBarVisible")) {
        // The menu bar cannot be hidden here: whatever was stored reads as shown.
        QCOMPARE(leafOf(section->toOpts(), path), QStringLiteral("TRUE"));
        QVERIFY(section->onSubclassEquals(*defaults));
        // The section equals the defaults here, so the check for a difference further down would
        // fail.
        return;
    }

    QCOMPARE(leafOf(section->toOpts(), path), value);
    // An equal number of leaves shows that the changed value made no key appear or vanish.
    QCOMPARE(leaves(section->toOpts()).size(), leaves(defaults->toOpts()).size());
    // A field that is stored but forgotten in the comparison fails here.
    QVERIFY2(!section->onSubclassEquals(*defaults), "the value takes part in the comparison");

    const std::unique_ptr<ConfigSection> clone(section->clone());
    QVERIFY(clone->onSubclassEquals(*section));
    const std::unique_ptr<ConfigSection> assigned(kind.create());
    // The target starts at its defaults. Its value is also read by key afterwards, so the check
    // does not rest on the comparison alone.
    assigned->onSubclassAssign(*section);
    QVERIFY(assigned->onSubclassEquals(*section));
    QCOMPARE(leafOf(assigned->toOpts(), path), value);
}

TALVORA_TEST_CLASS(tst_SectionRoundTrip)
#include "tst_sectionroundtrip.moc"
