#include "live_update/src/impl/resources.h"

#include "test_support/testrunner.h"

#include <QTest>

using namespace live_update_impl;

class tst_Resources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconsLoadInTheirOneSize();
};

void tst_Resources::iconsLoadInTheirOneSize()
{
    // The update dialog's icon comes first, the ready dialog's directly after it.
    ImageResource* icons = Resources::global();
    QCOMPARE(Resources::global(), icons);
    const QImage updateIcon = icons[0].image(DpiInfo());
    const QImage readyIcon = icons[1].image(DpiInfo());
    QCOMPARE(updateIcon.size(), QSize(153, 129));
    QCOMPARE(readyIcon.size(), QSize(157, 158));
    QVERIFY(updateIcon.hasAlphaChannel());
    QVERIFY(readyIcon.hasAlphaChannel());
    // No other variant: a larger device pixel ratio scales the one image.
    QCOMPARE(icons[0].image(DpiInfo(72, 72, 2.0)).size(), QSize(306, 258));
}

TALVORA_TEST_CLASS(tst_Resources)

#include "tst_resources.moc"
