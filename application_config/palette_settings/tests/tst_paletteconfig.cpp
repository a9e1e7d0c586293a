#include "palette_settings/paletteconfig.h"

#include "application_config_core/configsections.h"

#include "test_support/logcapture.h"

#include <QTest>

#include <memory>

class tst_PaletteConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identity();
    void defaultsAndCopies();
    void foundInASetByClassName();
};

void tst_PaletteConfig::identity()
{
    const PaletteConfig config;
    QCOMPARE(config.className(), QStringLiteral("PaletteConfig"));
    QCOMPARE(PaletteConfig::ClassName, QStringLiteral("PaletteConfig"));
    QCOMPARE(config.subKey(), QStringLiteral("palette"));
}

void tst_PaletteConfig::defaultsAndCopies()
{
    PaletteConfig read;
    read.fromOpts(Opts());
    QVERIFY(read == PaletteConfig::getDefault());

    const std::unique_ptr<ConfigSection> copy(PaletteConfig::getDefault().clone());
    QCOMPARE(copy->className(), PaletteConfig::ClassName);
    QCOMPARE(copy->subKey(), QStringLiteral("palette"));
    QVERIFY(copy->onSubclassEquals(PaletteConfig::getDefault()));
    // Nothing to store yet: a saved profile gets no "palette" group.
    QVERIFY(PaletteConfig::getDefault().toOpts().isEmpty());
}

void tst_PaletteConfig::foundInASetByClassName()
{
    auto* held = new PaletteConfig();
    const ConfigSections withIt({ held });
    QCOMPARE(&PaletteConfig::getFrom(withIt), held);

    LogCapture log;
    const ConfigSections without;
    const PaletteConfig& fallback = PaletteConfig::getFrom(without);
    QVERIFY(fallback == PaletteConfig::getDefault());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("ConfigSection not found by configSectionClassName=PaletteConfig") });
}

QTEST_GUILESS_MAIN(tst_PaletteConfig)
#include "tst_paletteconfig.moc"
