/*
 * Checks the section header and the row icons by what they draw as well as by their state. The
 * header tests put a HeaderSwitch over a target widget, toggle it by mouse or from code, and
 * compare the target's visibility and one pixel of the header's background. The icon test renders
 * each drawing at its row's size and compares the pixels.
 */
#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/resources.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace side_bar_impl;

namespace {

using IconMember = SvgIcon Resources::*;

/// A section as the side bar builds one: the header over its target.
struct Section
{
    Section()
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        header = new HeaderSwitch(QStringLiteral("Section"), &widget);
        target = new QWidget(&widget);
        target->setMinimumHeight(40);
        layout->addWidget(header);
        layout->addWidget(target);
        header->setChecked(true);
        header->setMarginsInDip(QMargins(8, 8, 8, 8));
        header->setTargetWidget(target);
        widget.resize(240, 120);
        widget.show();
    }

    // The pixel lies in the corner, inside the header's margins of 8 dip, where neither title nor
    // arrow should reach, so it shows the plain background. grab() paints the header afresh, so no
    // pending repaint has to be waited for.
    QRgb bottomLeftPixel() const
    {
        const QImage image = header->grab().toImage();
        return image.pixel(1, image.height() - 1);
    }

    QWidget widget;
    HeaderSwitch* header;
    // One test deletes the target by itself; the QPointer then turns null and does not dangle.
    QPointer<QWidget> target;
};

} // namespace

// What the whole side bar shares: the section header and the icons.
class tst_SideBarCommons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerShowsItsTargetAndClosesACollapsedSection_data();
    void headerShowsItsTargetAndClosesACollapsedSection();
    void headerOutlivesItsTarget();
    void iconsHaveTheirRowsProportions_data();
    void iconsHaveTheirRowsProportions();
};

// In the list, true is a mouse click and false is setChecked(false) from code. The section starts
// checked, so two clicks lead from expanded to collapsed and back.
void tst_SideBarCommons::headerShowsItsTargetAndClosesACollapsedSection_data()
{
    QTest::addColumn<QList<bool>>("clicks");
    QTest::addColumn<bool>("expanded");

    QTest::newRow("fresh") << QList<bool> {} << true;
    QTest::newRow("collapsed") << QList<bool> { true } << false;
    QTest::newRow("collapsed and expanded") << QList<bool> { true, true } << true;
    QTest::newRow("unchecked from code") << QList<bool> { false } << false;
}

void tst_SideBarCommons::headerShowsItsTargetAndClosesACollapsedSection()
{
    QFETCH(QList<bool>, clicks);
    QFETCH(bool, expanded);

    Section section;
    for (bool byMouse : clicks) {
        if (byMouse)
            widget_input::click(section.header);
        else
            section.header->setChecked(false);
    }
    QCOMPARE(section.header->isChecked(), expanded);
    QCOMPARE(section.target->isVisible(), expanded);

    const MPalette* palette = MPalette::instance(section.header);
    // If the two colours were equal, the pixel below could not tell an expanded header from a
    // collapsed one.
    QVERIFY(palette->bg(2).rgba() != palette->bg(3).rgba());
    QCOMPARE(section.bottomLeftPixel(), expanded ? palette->bg(3).rgba() : palette->bg(2).rgba());
}

void tst_SideBarCommons::headerOutlivesItsTarget()
{
    Section section;
    // The target goes away without the header being told. The header must forget it by itself, and
    // toggling it afterwards must work without a target.
    delete section.target.data();
    QVERIFY(!section.header->targetWidget());
    section.header->setChecked(false);
    section.header->setChecked(true);
    QVERIFY(section.header->isChecked());

    // A new target follows the header's present state at once.
    section.header->setChecked(false);
    auto* other = new QWidget(&section.widget);
    // A new child of a visible window stays hidden until it is shown, so without this call the
    // check below would pass even if the header did nothing.
    other->show();
    section.header->setTargetWidget(other);
    QVERIFY(other->isHidden());
}

// The table holds member pointers, so it names the icons without creating the resources; the test
// reads them through the global object. The sizes must match those the rows draw at.
void tst_SideBarCommons::iconsHaveTheirRowsProportions_data()
{
    QTest::addColumn<IconMember>("icon");
    QTest::addColumn<QSize>("sizeInDip");

    QTest::newRow("ip") << &Resources::ipSvgIcon << QSize(12, 16);
    QTest::newRow("host") << &Resources::hostSvgIcon << QSize(16, 12);
    QTest::newRow("location") << &Resources::locationSvgIcon << QSize(12, 16);
    QTest::newRow("local time") << &Resources::localTimeSvgIcon << QSize(16, 16);
    QTest::newRow("referrer") << &Resources::referrerSvgIcon << QSize(16, 16);
    QTest::newRow("user agent") << &Resources::userAgentStringSvgIcon << QSize(16, 16);
}

void tst_SideBarCommons::iconsHaveTheirRowsProportions()
{
    QFETCH(IconMember, icon);
    QFETCH(QSize, sizeInDip);

    const SvgIcon& svg = Resources::global()->*icon;
    QVERIFY(!svg.isNull());
    // The rows draw them without keeping the aspect ratio: a drawing in other
    // proportions would come out stretched.
    const DpiInfo dpiInfo(144, 144, 1.0);
    const QImage stretched = svg.toImage(QSizeF(sizeInDip), dpiInfo, Qt::IgnoreAspectRatio);
    const QImage kept = svg.toImage(QSizeF(sizeInDip), dpiInfo, Qt::KeepAspectRatio);
    // At 144 dpi one dip comes to two pixels, so an icon of 12 by 16 dip gives an image of 24 by
    // 32.
    QCOMPARE(stretched.size(), sizeInDip * 2);
    // A drawing with other proportions would fill the whole area in the first image but not in the
    // second, so the two are equal only if the proportions fit.
    QCOMPARE(stretched, kept);
    int inked = 0;
    for (int y = 0; y < stretched.height(); ++y) {
        for (int x = 0; x < stretched.width(); ++x)
            inked += qAlpha(stretched.pixel(x, y)) > 0 ? 1 : 0;
    }
    // Two blank images would be equal as well, so some ink is required. An image of 24 by 32 has
    // 768 pixels, a twentieth is 38 in whole numbers, and at least 39 pixels must not be fully
    // transparent.
    QVERIFY2(inked > stretched.width() * stretched.height() / 20, "the drawing is missing or tiny");
}

TALVORA_TEST_CLASS(tst_SideBarCommons)
#include "tst_sidebarcommons.moc"
