/*
 * Checks the set type that holds at most one section per class: how it takes in, orders, copies,
 * compares, unites and exports its sections. The tests hand heap objects to a set and then read
 * them back by class through getFrom(). The set owns what it is given, which the tests verify with
 * the global counter s_livingSections. Nothing here reads or writes a store, so no setup runs
 * between tests.
 */
#include "application_config_core/configsections.h"
#include "optstesthelpers.h"
#include "test_support/testrunner.h"
#include "testsections.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace section_test;

namespace {

// Leaves every other field at its default, so two results differ in the address alone.
ProxySection proxyAt(const QString& address)
{
    ProxySection section;
    section.m_proxyServerAddress = address;
    return section;
}

// Keeps the order of the set, because the tests check that order as well as the contents.
QStringList classNamesOf(const ConfigSections& sections)
{
    QStringList names;
    for (const ConfigSection* section : sections.sections())
        names.append(section->className());
    return names;
}

} // namespace

class tst_ConfigSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructorOrdersByClassNameAndDropsDuplicates();
    void copiesAreDeep();
    void equality_data();
    void equality();
    void uniteKeepsTheFirstSetsValues_data();
    void uniteKeepsTheFirstSetsValues();
    void saveToASetWithoutTheClassChangesNothing();
    void jsonLeavesEveryPasswordOut();
};

// The set takes over all the pointers it is given, including those it has no use for. Of two
// sections of one class the first stays and the later one is deleted.
void tst_ConfigSections::constructorOrdersByClassNameAndDropsDuplicates()
{
    // Taken as a baseline, since the counter is global and need not be zero here.
    const int before = s_livingSections;
    {
        auto* first = new ProxySection(proxyAt(QStringLiteral("first")));
        auto* second = new ProxySection(proxyAt(QStringLiteral("second")));
        // Four sections go in and three stay. The pointer second must not be used after this line,
        // because its object has been deleted.
        ConfigSections sections({ new LoginSection, first, new ColourSection, second });
        QCOMPARE(s_livingSections, before + 3);
        // Sorted by class name, whatever the order of the list passed in.
        QCOMPARE(classNamesOf(sections), (QStringList { ColourSection::ClassName, LoginSection::ClassName, ProxySection::ClassName }));
        QCOMPARE(ProxySection::getFrom(sections).m_proxyServerAddress, QStringLiteral("first"));
        // Class names are matched with letter case, unlike profile names.
        QCOMPARE(sections.findConfigSectionByClassName(QStringLiteral("proxysection")), nullptr);
    }
    // The end of the block destroyed the set and with it the three remaining sections.
    QCOMPARE(s_livingSections, before);
}

void tst_ConfigSections::copiesAreDeep()
{
    ConfigSections original({ new ProxySection(proxyAt(QStringLiteral("a"))) });
    ConfigSections copy = original;
    // The pointer leads to the section inside the set, so writing through it changes the copy in
    // place. A shallow copy would show "b" in the original too.
    static_cast<ProxySection*>(copy.findConfigSectionByClassName(ProxySection::ClassName))->m_proxyServerAddress = QStringLiteral("b");
    QCOMPARE(ProxySection::getFrom(original).m_proxyServerAddress, QStringLiteral("a"));

    const int before = s_livingSections;
    const ConfigSections& same = copy;
    // Assigns the set to itself. An assignment that deleted its sections before cloning the source
    // would lose the value "b" here.
    copy = same;
    QCOMPARE(s_livingSections, before);
    QCOMPARE(ProxySection::getFrom(copy).m_proxyServerAddress, QStringLiteral("b"));
    // One section is cloned and the former one deleted, so the number of living sections stays the
    // same.
    copy = original;
    QCOMPARE(s_livingSections, before);
    QVERIFY(copy == original);
}

void tst_ConfigSections::equality_data()
{
    QTest::addColumn<bool>("sameAddress");
    QTest::addColumn<bool>("sameClasses");
    // The expected result of comparing the two sets, in either direction.
    QTest::addColumn<bool>("equal");

    QTest::newRow("same classes and values") << true << true << true;
    QTest::newRow("one value differs") << false << true << false;
    QTest::newRow("one more section") << true << false << false;
}

void tst_ConfigSections::equality()
{
    QFETCH(bool, sameAddress);
    QFETCH(bool, sameClasses);
    QFETCH(bool, equal);

    const ConfigSections a({ new ProxySection(proxyAt(QStringLiteral("a"))), new LoginSection });
    // The differing row compares "a" with "A", so values that differ only in letter case count as
    // different.
    QList<ConfigSection*> list { new ProxySection(proxyAt(sameAddress ? QStringLiteral("a") : QStringLiteral("A"))), new LoginSection };
    if (!sameClasses)
        list.append(new ColourSection);
    const ConfigSections b(list);
    QCOMPARE(a == b, equal);
    // Checked both ways round: in the third row the set a has two sections and b has three, and a
    // comparison that only walks its left side would miss the extra one from one direction.
    QCOMPARE(b == a, equal);
}

void tst_ConfigSections::uniteKeepsTheFirstSetsValues_data()
{
    QTest::addColumn<bool>("colourInFirst");

    QTest::newRow("extra class in the second set") << false;
    QTest::newRow("extra class in the first set") << true;
}

// For a class in both sets the first set's values win, while a class in just one of them is taken
// from there.
void tst_ConfigSections::uniteKeepsTheFirstSetsValues()
{
    QFETCH(bool, colourInFirst);

    ColourSection green;
    green.m_accent = QStringLiteral("green");
    QList<ConfigSection*> first { new ProxySection(proxyAt(QStringLiteral("from a"))) };
    // With colourInFirst true, the first set has the proxy and colour sections and the second the
    // proxy and login ones. Either way the union has three classes, and the address "from a" is
    // kept.
    QList<ConfigSection*> second { new ProxySection(proxyAt(QStringLiteral("from b"))), new LoginSection };
    (colourInFirst ? first : second).append(green.clone());
    const ConfigSections a(first);
    const ConfigSections b(second);

    const ConfigSections united = ConfigSections::unite(a, b);
    // The union is sorted by class name like any other set, whichever set a section came from.
    QCOMPARE(classNamesOf(united), (QStringList { ColourSection::ClassName, LoginSection::ClassName, ProxySection::ClassName }));
    QCOMPARE(ProxySection::getFrom(united).m_proxyServerAddress, QStringLiteral("from a"));
    QCOMPARE(ColourSection::getFrom(united).m_accent, QStringLiteral("green"));
    // Clones: the sources stay as they were.
    QVERIFY(united.findConfigSectionByClassName(LoginSection::ClassName) != b.findConfigSectionByClassName(LoginSection::ClassName));
}

void tst_ConfigSections::saveToASetWithoutTheClassChangesNothing()
{
    ConfigSections sections({ new LoginSection });
    // A deep copy, so it can serve as the state to compare with after the refused save.
    const ConfigSections before = sections;
    opts_test::CriticalLines critical;
    // A set accepts values only for classes it already holds. Saving does not add a section, it
    // logs one critical line instead.
    proxyAt(QStringLiteral("x")).saveTo(&sections);
    QCOMPARE(critical.lines(),
        QStringList { QStringLiteral("ConfigSection type is not registered: ProxySection. Use ApplicationConfig::register* methods to "
                                     "register this ConfigSection type.") });
    QVERIFY(sections == before);

    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    // The counterpart: the class is present, so its values are replaced.
    login.saveTo(&sections);
    QCOMPARE(LoginSection::getFrom(sections).m_companyLogin, QStringLiteral("acme"));
}

void tst_ConfigSections::jsonLeavesEveryPasswordOut()
{
    ProxySection proxy = proxyAt(QStringLiteral("proxy.example"));
    proxy.m_proxyUserName = QStringLiteral("user");
    proxy.m_proxyUserPasswd = QStringLiteral("proxy-secret");
    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    login.m_password = QStringLiteral("login-secret");
    // clone() gives the set heap copies it can own, while proxy and login stay on the stack.
    const ConfigSections sections({ proxy.clone(), login.clone() });

    const QJsonArray json = sections.toJson();
    QCOMPARE(json.size(), 2);
    // Index 0 is the login section because the set is sorted by class name, although the proxy was
    // passed first.
    const QJsonObject loginJson = json.at(0).toObject();
    QCOMPARE(loginJson.value(QStringLiteral("subKey")).toString(), QStringLiteral("login"));
    QCOMPARE(loginJson.value(QStringLiteral("className")).toString(), LoginSection::ClassName);
    // Only the company login is exported: the password is missing, and so is the remember flag,
    // which a save to the settings does write.
    QCOMPARE(loginJson.value(QStringLiteral("subsystemConfig")).toObject().keys(), QStringList { QStringLiteral("m_szCompanyLogin") });
    const QJsonObject proxyJson = json.at(1).toObject().value(QStringLiteral("subsystemConfig")).toObject();
    // Comparing the full key list, not just the absence of one key, makes the test fail as soon as
    // another field gets into the export.
    QCOMPARE(proxyJson.keys(), (QStringList { QStringLiteral("m_proxyServerAddress"), QStringLiteral("m_proxyUserName") }));
}

TALVORA_TEST_CLASS(tst_ConfigSections)

#include "tst_configsections.moc"
