/*
 * Runs the Blocked IPs window under Qt Test, against a model filled by hand and an account held by
 * a local test service. Before each test init() makes the account anew with the sample list; a
 * WindowFixture then signs a profile in, fills its model and builds the dialog over it. Model and
 * account are separate copies: an unblock request changes the account, while the rows follow the
 * model, so a test plays the server's new list itself by calling setBlockedAddresses. Checks read
 * the row widgets, the boxes found by object name, the account and the count of web API requests.
 */
#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "canned_responses_view/tests/webapitestsupport.h"

#include "access_restrictions_view/accessrestrictionsdialog.h"
#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"
#include "access_restrictions_view/src/impl/accessrestrictionsviewimpl.h"
#include "access_restrictions_view/src/impl/msg.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/mvaluefield.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/searchfieldicon.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace access_restrictions_view_impl;
using namespace canned_responses_test;

namespace {

using Addresses = QList<QPair<QString, QString>>;

// Names the profile in Config, its stored window preferences and its tool widget key, so the
// fixture and the tests that look these up must use the same string.
const QString ProfileName = QStringLiteral("blocked-ips");

// The search tests depend on these values: "abc" is found in two comments that differ in case, and
// "10.0" in two addresses and no comment. The order matters too, as the shown rows are compared as
// a list.
const Addresses sample { { "203.0.113.66", "spam" }, { "10.0.0.12", "ABC office" }, { "198.51.100.7", "abc" }, { "10.0.4.200", "test" } };

/// The Blocked IPs window of a profile signed in to the local test service's account.
struct WindowFixture
{
    // With freshProfile false the profile is fetched by name, so what an earlier fixture stored
    // under it is still there; the reopening test needs that.
    explicit WindowFixture(const Addresses& addresses = sample, bool freshProfile = true)
        : context(signedInViewContext(
            freshProfile ? view_context_test::freshProfile(ProfileName) : Config::global()->getOrCreateProfile(ProfileName)))
    {
        web_api_test::useAccountLogins(context->profile);
        // Fills the model only. The account keeps what init() gave it, so a test can list an
        // address that the service does not block.
        setBlockedAddresses(context->model, addresses);
        dialog = std::make_unique<AccessRestrictionsDialog>(context.get(), nullptr);
        // No main window exists here to answer the action, so the fixture links it to the dialog's
        // show(). The dialog is the receiver, so the link ends when the dialog is destroyed.
        context->mainWindowActions()->showAccessRestrictionsAction()->connect(
            static_cast<StubMainWindowActions*>(context->mainWindowActions())->showAccessRestrictions, &QAction::triggered, dialog.get(),
            &QWidget::show);
    }

    /// Shown at the given width: the window takes its kept size as it shows.
    bool showAtWidth(int widthInDip)
    {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        // Converted only once the window is exposed, and applied after show(), because a size set
        // earlier would give way to the kept one.
        const int width = DpiInfo(dialog.get()).dipToLogicalX(widthInDip);
        dialog->resize(width, DpiInfo(dialog.get()).dipToLogicalY(500));
        // A resize reaches the layout later than the window, so three things are awaited: the
        // window has the width, the viewport is no wider than it, and the rows fill the viewport.
        // Measuring earlier would read old geometry. Gives false on timeout, which callers check
        // with QVERIFY.
        return QTest::qWaitFor([this, width] {
            const QScrollArea* area = view()->rowsScrollArea;
            return dialog->width() == width && area->viewport()->width() <= width && area->widget()->width() >= area->viewport()->width();
        });
    }

    AccessRestrictionsViewImpl* view() const { return dialog->view; }
    // Reads the row widgets in their own order, so a comparison checks the order and duplicates as
    // well as the content.
    QStringList shownAddresses() const
    {
        QStringList list;
        for (AccessRestrictionIpAddressView* row : view()->ipAddressViews)
            list.append(row->ipAddressEdit->text());
        return list;
    }
    // The boxes have no meta-object of their own: found by name.
    QWidget* confirmation() const { return dialog->findChild<QWidget*>(QStringLiteral("AccessRestrictionsDeleteConfirmDialog")); }
    // The search goes through all descendants, so the box is found inside its overlay; null means
    // that no such box exists.
    QWidget* progress() const { return dialog->findChild<QWidget*>(QStringLiteral("AccessRestrictionsDeleteProcessWidget")); }
    // Plain text after rendering: had a value been taken as HTML, its tags would be missing here.
    // The box must contain a QTextBrowser.
    static QString textOf(QWidget* box) { return box->findChild<QTextBrowser*>()->toPlainText(); }
    // Null if the box's parent is not an overlay.
    static OverlayWidget* overlayOf(QWidget* box) { return qobject_cast<OverlayWidget*>(box->parentWidget()); }
    // Compares the whole address and gives null if no row has it. The tests click the result at
    // once, so they must ask for an address that is listed.
    MButton* unblockButtonOf(const QString& ip) const
    {
        for (AccessRestrictionIpAddressView* row : view()->ipAddressViews) {
            if (row->ipAddressEdit->text() == ip)
                return row->unblockButton;
        }
        return nullptr;
    }

    // Declared before the dialog, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the dialog goes while its context still lives.
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<AccessRestrictionsDialog> dialog;
};

// Asks the service's account rather than the window or the model, so it tells whether an unblock
// request really took effect.
bool accountBlocks(const QString& ip)
{
    for (const QJsonValue& entry : web_api_test::account().value(QStringLiteral("blocked_addresses")).toArray()) {
        if (entry.toObject().value(QStringLiteral("ip_address")).toString() == ip)
            return true;
    }
    return false;
}

// Writes the entries under the field names of the account's JSON; accountBlocks() reads
// "ip_address" back from the same form.
QJsonArray blockedJson(const Addresses& addresses)
{
    QJsonArray array;
    for (const auto& [ip, comment] : addresses)
        array.append(QJsonObject { { QStringLiteral("ip_address"), ip }, { QStringLiteral("description"), comment } });
    return array;
}

} // namespace

// The Blocked IPs window: the list, its search and placeholder, the permission,
// the kept visibility, and unblocking through the local test service's web API.
class tst_AccessRestrictionsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function, again
    // for each data row. A slot ending in _data supplies the rows of the test it is named after.
    void initTestCase();
    void init();
    void cleanup();
    void emptyPoolShowsThePlaceholder();
    void search_data();
    void search();
    void listFollowsThePool();
    void rowGivesTheCommentThreeParts();
    void valuesShowWholeOrMarked_data();
    void valuesShowWholeOrMarked();
    void anyValueKeepsTheColumnsReadable_data();
    void anyValueKeepsTheColumnsReadable();
    void returnInTheSearchFieldUnblocksNothing();
    void permissionEnablesTheWindow();
    void disabledSearchGreysItsMagnifierInDark();
    void openAtExitReopensAtTheNextStart();
    void cancelSendsNothing();
    void unblock_data();
    void unblock();
    void escapeWhileRunningKeepsTheBox();
    void oneConfirmationAtATime();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void translations_data();
    void translations();
};

void tst_AccessRestrictionsView::initTestCase()
{
    // A failure here keeps Qt Test from running the other tests, which could not work without the
    // service.
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
}

void tst_AccessRestrictionsView::init()
{
    // The tests compare with English literals, so the language must not depend on the machine or
    // on an earlier test.
    Tr::setDisplayLanguage(Tr::English);
    // A new account each time, because unblock() and escapeWhileRunningKeepsTheBox() remove
    // addresses from it.
    QVERIFY(web_api_test::createAccount({}, blockedJson(sample)));
}

void tst_AccessRestrictionsView::cleanup()
{
    // Runs after a failed check too, so a fault set by one test does not reach the next.
    QVERIFY(TestService::shared()->control().clearFaults());
}

void tst_AccessRestrictionsView::emptyPoolShowsThePlaceholder()
{
    // Only the model's list is empty; the account still blocks the four sample addresses. The
    // placeholder must follow the model.
    WindowFixture f(Addresses {});
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QVERIFY(f.view()->placeholderLabel->isVisible());
    QCOMPARE(
        f.view()->placeholderLabel->text(), QStringLiteral("The list of IPs blocked in your account will be displayed in this window"));
    QVERIFY(!f.view()->titleLabel->isVisible());
    QVERIFY(!f.view()->searchField->isVisible());
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Blocked IPs"));
}

void tst_AccessRestrictionsView::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");

    // An empty search keeps each row, in the order of the pool.
    QTest::newRow("nothing typed") << "" << QStringList { "203.0.113.66", "10.0.0.12", "198.51.100.7", "10.0.4.200" };
    QTest::newRow("comment in another case") << "abc" << QStringList { "10.0.0.12", "198.51.100.7" };
    QTest::newRow("capitals") << "ABC" << QStringList { "10.0.0.12", "198.51.100.7" };
    QTest::newRow("part of the address") << "10.0" << QStringList { "10.0.0.12", "10.0.4.200" };
    QTest::newRow("no match") << "zzz" << QStringList {};
}

void tst_AccessRestrictionsView::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);

    WindowFixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // Nothing waits between this and the comparison: the rows must be filtered by the time
    // setText() returns.
    f.view()->searchField->setText(text);
    QCOMPARE(f.shownAddresses(), shown);
    // A search that matches nothing leaves the title and the field, not the placeholder.
    QVERIFY(!f.view()->placeholderLabel->isVisible());
    QVERIFY(f.view()->searchField->isVisible());
    QVERIFY(f.view()->titleLabel->isVisible());
}

void tst_AccessRestrictionsView::listFollowsThePool()
{
    WindowFixture f;
    f.view()->searchField->setText(QStringLiteral("10."));
    setBlockedAddresses(f.context->model, { { "10.1.1.1", "" }, { "192.0.2.1", "" } });
    QCOMPARE(f.shownAddresses(), QStringList { "10.1.1.1" });
    QCOMPARE(f.view()->searchField->text(), QStringLiteral("10."));
    // With an empty pool the placeholder comes back even though a search text is still typed,
    // unlike a search that matches nothing.
    setBlockedAddresses(f.context->model, {});
    QCOMPARE(f.shownAddresses(), QStringList());
    // The window is never shown in this test, so isVisible() would be false in either case;
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(!f.view()->placeholderLabel->isHidden());
}

void tst_AccessRestrictionsView::rowGivesTheCommentThreeParts()
{
    WindowFixture f;
    f.dialog->resize(800, 400);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    AccessRestrictionIpAddressView* row = f.view()->ipAddressViews.first();
    // A cursor at the start keeps the beginning of a long value in view.
    QCOMPARE(row->ipAddressEdit->cursorPosition(), 0);
    QVERIFY(row->ipAddressEdit->isReadOnly());
    QCOMPARE(row->unblockButton->toolTip(), QStringLiteral("Unblock this IP"));
    // A share of one part to three gives 3.0, for instance 450 px to 150 px. The band from 2.8 to
    // 3.2 leaves room for rounding and spacing.
    const double ratio = double(row->commentEdit->width()) / row->ipAddressEdit->width();
    QVERIFY2(ratio > 2.8 && ratio < 3.2, qPrintable(QString::number(ratio)));
    // The button is as high as the row's cells.
    QCOMPARE(row->unblockButton->height(), row->ipAddressEdit->height());
}

void tst_AccessRestrictionsView::valuesShowWholeOrMarked_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("windowWidthDip");
    const QString longComment = QStringLiteral("Sent the same link to every operator in the sales team for an hour");
    // Addresses of 14 to 39 characters meet both widths, with comments that are short, empty or
    // too long for their field.
    for (int width : { 480, 320 }) {
        QTest::addRow("IPv6, %d dip", width) << "2001:db8:85a3::8a2e:370:7334"
                                             << "spam" << width;
        QTest::addRow("IPv6 at its longest, %d dip", width) << "2001:0db8:85a3:0000:0000:8a2e:0370:7334"
                                                            << "" << width;
        QTest::addRow("IPv4-mapped IPv6, %d dip", width) << "::ffff:198.51.100.255" << longComment << width;
        QTest::addRow("IPv4, %d dip", width) << "198.51.100.255" << longComment << width;
    }
}

void tst_AccessRestrictionsView::valuesShowWholeOrMarked()
{
    QFETCH(QString, address);
    QFETCH(QString, comment);
    QFETCH(int, windowWidthDip);
    // The short address in the first row makes the column test meaningful: both rows must take the
    // width that the longer address needs.
    WindowFixture f({ { QStringLiteral("10.0.0.1"), QStringLiteral("office") }, { address, comment } });
    QVERIFY(f.showAtWidth(windowWidthDip));
    for (AccessRestrictionIpAddressView* row : f.view()->ipAddressViews) {
        // An address has the room it needs: a cut one may read as another valid address.
        MValueField* field = row->ipAddressEdit;
        // The width left for text: the contents without the text margins, less 4 px. A field 200
        // px wide inside, with margins of 6 px on both sides, has 200 - 12 - 4 = 184 px for its
        // address.
        const int room = field->contentsRect().marginsRemoved(field->textMargins()).width() - 4;
        QVERIFY2(room >= field->fontMetrics().horizontalAdvance(field->text()),
            qPrintable(QStringLiteral("%1 in %2 px").arg(field->text()).arg(room)));
        QCOMPARE(field->shownText(), field->text());
        // The tip is kept for cut values, so a value shown whole must have none.
        QVERIFY(field->toolTipText().isEmpty());
        // The columns stay columns.
        QCOMPARE(field->x(), f.view()->ipAddressViews.first()->ipAddressEdit->x());
        QCOMPARE(field->width(), f.view()->ipAddressViews.first()->ipAddressEdit->width());
        // A comment too long for its field ends in "…", whole in its tip.
        const QString shownComment = row->commentEdit->shownText();
        // Both outcomes are allowed, as the font decides whether a comment fits. When cut,
        // chopped(1) takes off the "…" and the rest must be the beginning of the comment: "Sent
        // the sa…" gives "Sent the sa".
        if (shownComment != row->commentEdit->text()) {
            QVERIFY2(shownComment.endsWith(QChar(0x2026)), qPrintable(shownComment));
            QVERIFY(row->commentEdit->text().startsWith(shownComment.chopped(1)));
            QCOMPARE(row->commentEdit->toolTipText(), row->commentEdit->text());
        }
    }
}

void tst_AccessRestrictionsView::anyValueKeepsTheColumnsReadable_data()
{
    QTest::addColumn<int>("windowWidthDip");
    QTest::addColumn<bool>("withScrollBar");
    // The narrowest width asks only that the columns and the button keep their places; the checks
    // on readable text start at 480.
    for (int width : { 320, 480, 900 }) {
        QTest::addRow("%d dip", width) << width << false;
        QTest::addRow("%d dip, scrolled list", width) << width << true;
    }
}

// What the server sends is listed, each row inside the window with its
// Unblock button; a value longer than any address is cut with a mark and
// whole in its tool tip, and takes no room from the description.
void tst_AccessRestrictionsView::anyValueKeepsTheColumnsReadable()
{
    QFETCH(int, windowWidthDip);
    QFETCH(bool, withScrollBar);
    // 10 + 58 * 5 + 1 = 301 characters, against 39 for a full IPv6 address, so it has to be cut at
    // each of the tested widths.
    const QString longValue = QStringLiteral("2001:db8::") + QStringLiteral("ffff:").repeated(58) + QStringLiteral("1");
    // An address with a zone after the percent sign, 29 characters long. It must be shown whole
    // where the window has room.
    const QString zone = QStringLiteral("fe80::1ff:fe23:4567:890a%eth0");
    // The last comment holds U+202E, which turns the text after it right to left: drawn as it
    // stands, "gnp.exe" would read "exe.png". The checks below concern the layout of that row, not
    // this text.
    Addresses addresses { { longValue, QStringLiteral("far longer than any address") }, { zone, QStringLiteral("link-local") },
        { QStringLiteral("198.51.100.7"), QStringLiteral("sent setup\u202Egnp.exe") } };
    // The flag is part of the loop condition: without it no round runs and three rows remain, with
    // it there are 33.
    for (int i = 0; withScrollBar && i < 30; ++i)
        addresses.append({ QStringLiteral("10.0.0.%1").arg(i), QStringLiteral("office") });
    WindowFixture f(addresses);
    QVERIFY(f.showAtWidth(windowWidthDip));

    QStringList sent;
    for (const auto& [ip, comment] : addresses)
        sent.append(ip);
    // Each value is listed in the order sent, the overlong one included; text() is the full value
    // even where the field shows a cut one.
    QCOMPARE(f.shownAddresses(), sent);
    QWidget* viewport = f.view()->rowsScrollArea->viewport();
    // Makes sure the data row tests what it says: three rows fit the height, 33 do not.
    QCOMPARE(f.view()->rowsScrollArea->verticalScrollBar()->isVisible(), withScrollBar);
    const AccessRestrictionIpAddressView* first = f.view()->ipAddressViews.first();
    for (AccessRestrictionIpAddressView* row : f.view()->ipAddressViews) {
        // Three columns side by side, the button whole inside the window.
        QCOMPARE(row->ipAddressEdit->width(), first->ipAddressEdit->width());
        // QRect::right() is the last pixel inside the rectangle, so a strict comparison means that
        // the neighbours do not overlap.
        QVERIFY(row->ipAddressEdit->geometry().right() < row->commentEdit->geometry().left());
        QVERIFY(row->commentEdit->geometry().right() < row->unblockButton->geometry().left());
        // The button's own geometry is relative to its row; mapped to the viewport it can be
        // compared with what is really in view.
        const QRect button(row->unblockButton->mapTo(viewport, QPoint(0, 0)), row->unblockButton->size());
        QVERIFY2(viewport->rect().left() <= button.left() && button.right() <= viewport->rect().right(),
            qPrintable(QStringLiteral("button at %1..%2 of %3").arg(button.left()).arg(button.right()).arg(viewport->width())));
        QVERIFY(row->unblockButton->isVisible());
        MValueField* address = row->ipAddressEdit;
        // The overlong value must be cut at any width. The others must be whole from 480 on; at
        // 320 the address with the zone may be cut, so nothing is asked of it there.
        if (address->text() == longValue) {
            QVERIFY2(address->shownText().endsWith(QChar(0x2026)), qPrintable(address->shownText()));
            QVERIFY(longValue.startsWith(address->shownText().chopped(1)));
            QCOMPARE(address->toolTipText(), longValue);
        } else if (windowWidthDip >= 480) {
            QCOMPARE(address->shownText(), address->text());
        }
    }
    // Where the window has room, the description keeps a readable width.
    if (windowWidthDip >= 480) {
        // Measured in characters so that it holds for any font: at an average of 7 px the
        // description needs at least 140 px.
        QVERIFY2(first->commentEdit->width() >= 20 * first->commentEdit->fontMetrics().averageCharWidth(),
            qPrintable(QString::number(first->commentEdit->width())));
    }
}

// A row's button is never the window's default, so Return where the operator
// types presses none of them.
void tst_AccessRestrictionsView::returnInTheSearchFieldUnblocksNothing()
{
    WindowFixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    for (AccessRestrictionIpAddressView* row : f.view()->ipAddressViews)
        QVERIFY(!row->unblockButton->isDefault());
    QLineEdit* search = f.view()->searchField;
    search->setFocus();
    // The service is shared by all tests, so only the difference from this count says anything.
    const int requestsBefore = int(web_api_test::webApiRequests().size());
    // Before and after a search, which makes the rows anew.
    for (const QString& typed : { QString(), QStringLiteral("10.") }) {
        // The first round types nothing and presses Return over all four rows; the second narrows
        // the list to the two rows starting with "10.".
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, Qt::Key_Return);
        // Qt reports Enter on the number pad as a key of its own, so it is tested apart from
        // Return.
        QTest::keyClick(search, Qt::Key_Enter, Qt::KeypadModifier);
        // Gives a confirmation that opens late the time to appear before its absence is checked.
        QTest::qWait(100);
        QVERIFY2(f.confirmation() == nullptr, qPrintable(typed));
    }
    QCOMPARE(int(web_api_test::webApiRequests().size()), requestsBefore);
    // Return must not close the dialog either.
    QVERIFY(f.dialog->isVisible());
    // Proves that the keys reached the search field: had they gone elsewhere, the checks above
    // would have passed for nothing.
    QCOMPARE(f.shownAddresses(), (QStringList { "10.0.0.12", "10.0.4.200" }));
}

void tst_AccessRestrictionsView::permissionEnablesTheWindow()
{
    WindowFixture f;
    f.dialog->show();
    QVERIFY(f.dialog->isEnabled());
    // The confirmation is opened while the permission is still granted, so the withdrawal below
    // meets a box already on screen.
    f.view()->ipAddressViews.first()->unblockButton->click();
    QPointer<QWidget> confirmation = f.confirmation();
    QVERIFY(confirmation != nullptr);
    auto* notice = f.dialog->findChild<QLabel*>(QStringLiteral("NoPermissionLabel"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    // The checks follow without a wait, so the window must react within this call. It stays open
    // and is only disabled, the confirmation with it.
    f.context->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(false);
    QVERIFY(!f.dialog->isEnabled());
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!confirmation->isEnabled());
    // The greyed-out window says why, at the contrast of live text.
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), Msg::you_have_no_permission_to_unblock());
    // The label is disabled along with the window and so draws with the Disabled colours; these
    // must equal the Active ones for the notice to stay readable.
    QCOMPARE(
        notice->palette().color(QPalette::Disabled, QPalette::WindowText), notice->palette().color(QPalette::Active, QPalette::WindowText));
    f.context->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    QVERIFY(f.dialog->isEnabled());
    QVERIFY(confirmation->isEnabled());
    QVERIFY(!notice->isVisible());
}

// In dark mode the magnifier is white; without the permission it greys out
// with the rest of the window instead of staying bright.
void tst_AccessRestrictionsView::disabledSearchGreysItsMagnifierInDark()
{
    const QColor tint = MPalette::global()->tone();
    MPalette::global()->setDarkColors(tint);
    // The palette is shared by the whole process. The guard puts the light colours back even when
    // a failed QVERIFY leaves the function early.
    const auto light = qScopeGuard([tint] { MPalette::global()->setLightColors(tint); });
    WindowFixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QLineEdit* search = f.view()->searchField;
    // Grabs the field as drawn and takes the lightest pixel of the strip that holds the icon. The
    // grab is in device pixels, hence the ratio: a strip of 24 logical px at a ratio of 2 ends at
    // 48. Two pixels at the edges are left out so that the frame does not count.
    const auto brightestOfTheIcon = [search] {
        const QImage image = search->grab().toImage();
        const int right
            = qRound(DpiInfo(search).dipToLogicalX(SearchFieldIcon::GapInDip + SearchFieldIcon::IconSizeInDip) * image.devicePixelRatio());
        int brightest = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < right; ++x)
                brightest = qMax(brightest, image.pixelColor(x, y).lightness());
        }
        return brightest;
    };
    // Lightness runs from 0 to 255. This check also proves that the strip contains the white icon;
    // without it the darker reading below could come from an empty spot.
    QVERIFY2(brightestOfTheIcon() > 230, qPrintable(QString::number(brightestOfTheIcon())));
    f.context->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(false);
    QVERIFY2(brightestOfTheIcon() < 200, qPrintable(QString::number(brightestOfTheIcon())));
}

void tst_AccessRestrictionsView::openAtExitReopensAtTheNextStart()
{
    {
        // The inner scope destroys the first window and its context before the second is made, as
        // between two runs of the application.
        WindowFixture f;
        // Lets the event loop run: with nothing stored for a fresh profile, the window must stay
        // closed.
        QTest::qWait(20);
        QVERIFY(!f.dialog->isVisible());
        f.dialog->show();
        // The window must be open at this moment, since its visibility is what gets stored.
        static_cast<StubGlobalActions*>(f.context->globalActions())->exit->trigger();
    }
    // Read straight from the preferences, with false as the default so that a missing entry fails.
    // The group name, "void" included, is part of the stored form: a changed name would lose the
    // users' kept state.
    QVERIFY(UiPrefs(ProfileName, QStringLiteral("void AccessRestrictionsDialog")).getBool(QStringLiteral("isVisible"), false));
    WindowFixture f(sample, false);
    // Waited for, as the window opens only after the event loop has run.
    QTRY_VERIFY(f.dialog->isVisible());
}

void tst_AccessRestrictionsView::cancelSendsNothing()
{
    WindowFixture f;
    f.dialog->show();
    const int requestsBefore = int(web_api_test::webApiRequests().size());
    f.unblockButtonOf("198.51.100.7")->click();
    QWidget* box = f.confirmation();
    QCOMPARE(box->windowTitle(), QStringLiteral("Unblock this IP address?"));
    // The address is wrapped by OutsideText before it is shown, so the expected text must be
    // wrapped in the same way.
    QCOMPARE(WindowFixture::textOf(box), QStringLiteral("IP address: ") + OutsideText::isolated(QStringLiteral("198.51.100.7")));
    // Becomes null when the box is destroyed, so the wait below proves that it is gone and not
    // merely hidden.
    QPointer<QWidget> guard = box;
    box->findChild<MButton*>(QStringLiteral("CancelButton"))->click();
    QTRY_VERIFY(guard.isNull());
    // A request sent by mistake would need a moment to reach the service and be counted.
    QTest::qWait(100);
    QCOMPARE(int(web_api_test::webApiRequests().size()), requestsBefore);
}

void tst_AccessRestrictionsView::unblock_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("error");

    // An empty error marks the row in which the request succeeds; unblock() branches on it.
    QTest::newRow("blocked address") << "198.51.100.7"
                                     << "";
    QTest::newRow("no longer blocked") << "192.0.2.99"
                                       << "Error: The IP address is not blocked.";
}

void tst_AccessRestrictionsView::unblock()
{
    QFETCH(QString, ip);
    QFETCH(QString, error);

    Addresses addresses = sample;
    addresses.append(qMakePair(QStringLiteral("192.0.2.99"), QStringLiteral("unblocked by a colleague")));
    WindowFixture f(addresses);
    f.dialog->show();
    f.unblockButtonOf(ip)->click();
    f.confirmation()->findChild<MButton*>(QStringLiteral("UnblockButton"))->click();
    // The box stands over the window from the click on; a quick answer may
    // take it away again before the confirmation has gone.
    QWidget* progress = f.progress();
    QVERIFY(progress != nullptr);
    // Taken before any wait: the overlay may be deleted as soon as events run, and the guarded
    // pointer then turns null instead of dangling.
    QPointer<OverlayWidget> overlay = WindowFixture::overlayOf(progress);
    QTRY_VERIFY(f.confirmation() == nullptr);
    if (error.isEmpty()) {
        // On success the box goes by itself, without a click.
        QTRY_VERIFY_WITH_TIMEOUT(overlay.isNull(), 10000);
        QVERIFY(!accountBlocks(ip));
        // The row stays until the server's new list arrives.
        QVERIFY(f.shownAddresses().contains(ip));
        // Plays the server's new list, here cut down to the first sample entry.
        setBlockedAddresses(f.context->model, sample.mid(0, 1));
        QCOMPARE(f.shownAddresses(), QStringList { "203.0.113.66" });
        return;
    }
    // The Close button appears when the request has failed, so waiting for it is waiting for the
    // answer.
    QTRY_VERIFY_WITH_TIMEOUT(progress->findChild<MButton*>(QStringLiteral("CloseButton")) != nullptr, 10000);
    QCOMPARE(WindowFixture::textOf(progress), error);
    // A refused request leaves the row in place.
    QVERIFY(f.shownAddresses().contains(ip));
    progress->findChild<MButton*>(QStringLiteral("CloseButton"))->click();
    QTRY_VERIFY(overlay.isNull());
}

void tst_AccessRestrictionsView::escapeWhileRunningKeepsTheBox()
{
    // Set before the click, so that the answer is held back and the box is still running when
    // Escape arrives.
    QVERIFY(web_api_test::delayWebApi(700));
    WindowFixture f;
    f.dialog->show();
    f.unblockButtonOf("10.0.4.200")->click();
    f.confirmation()->findChild<MButton*>(QStringLiteral("UnblockButton"))->click();
    QTRY_VERIFY(f.progress() != nullptr);
    QWidget* progress = f.progress();
    QCOMPARE(WindowFixture::textOf(progress), QStringLiteral("Unblocking IP..."));
    QPointer<OverlayWidget> overlay = WindowFixture::overlayOf(progress);
    // isVisibleTo() asks about the button itself, whether or not the overlay is on screen.
    QVERIFY(!overlay->findChild<OverlayWidgetCloseButton*>()->isVisibleTo(overlay));
    QTest::keyClick(overlay, Qt::Key_Escape);
    // Time for a deferred deletion to happen, so that an overlay closed by Escape would be
    // noticed.
    QTest::qWait(50);
    QVERIFY(!overlay.isNull());
    // The same overlay then goes once the answer is in; the account shows that Escape did not
    // cancel the request.
    QTRY_VERIFY_WITH_TIMEOUT(overlay.isNull(), 10000);
    QVERIFY(!accountBlocks("10.0.4.200"));
}

void tst_AccessRestrictionsView::oneConfirmationAtATime()
{
    WindowFixture f;
    f.dialog->show();
    f.unblockButtonOf("203.0.113.66")->click();
    // Clicked while the first confirmation is still open: it must neither add a box nor change the
    // address in the open one.
    f.unblockButtonOf("10.0.0.12")->click();
    // Collects all matches, where confirmation() would return the first and hide a second.
    const QList<QWidget*> boxes = f.dialog->findChildren<QWidget*>(QStringLiteral("AccessRestrictionsDeleteConfirmDialog"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(WindowFixture::textOf(boxes.first()), QStringLiteral("IP address: ") + OutsideText::isolated(QStringLiteral("203.0.113.66")));
    // Another profile's window has a confirmation of its own.
    QVERIFY(
        ToolWidget::find(ToolWidgetKey(QStringLiteral("void access_restrictions_view_impl::AccessRestrictionIpAddressView"), ProfileName))
        != nullptr);
}

void tst_AccessRestrictionsView::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, text] : html_payloads::all())
        QTest::newRow(name) << text;
}

void tst_AccessRestrictionsView::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);

    // The payload serves as both address and comment, so a single row covers both fields and the
    // confirmation.
    WindowFixture f(Addresses { { payload, payload } });
    f.dialog->show();
    AccessRestrictionIpAddressView* row = f.view()->ipAddressViews.first();
    QCOMPARE(row->ipAddressEdit->text(), payload);
    QCOMPARE(row->commentEdit->text(), payload);
    row->unblockButton->click();
    // Compared with the rendered text: a payload such as <b>x</b> taken as markup would come back
    // as x and fail.
    QCOMPARE(WindowFixture::textOf(f.confirmation()), QStringLiteral("IP address: ") + OutsideText::isolated(payload));
}

namespace {

// Pairs each message key with the function that returns its text. Both translation slots use this
// one list, so a new Msg function needs an entry here to be tested. The list is static, which
// keeps the returned reference valid.
const QList<translation_check::Entry>& entries()
{
    static const QList<translation_check::Entry> list {
        { "cancel", &Msg::cancel },
        { "error_xxx", &Msg::error_xxx },
        { "close", &Msg::close },
        { "search", &Msg::search },
        { "blocked_ips", &Msg::blocked_ips },
        { "unblock_this_ip", &Msg::unblock_this_ip },
        { "unblock_this_ip_address", &Msg::unblock_this_ip_address },
        { "ip_address", &Msg::ip_address },
        { "unblocking_ip", &Msg::unblocking_ip },
        { "blocked_ips_window_placeholder", &Msg::blocked_ips_window_placeholder },
        { "unblock", &Msg::unblock },
        { "you_have_no_permission_to_unblock", &Msg::you_have_no_permission_to_unblock },
    };
    return list;
}

} // namespace

void tst_AccessRestrictionsView::translations_data()
{
    translation_check::addRows(entries());
}

void tst_AccessRestrictionsView::translations()
{
    translation_check::verifyOwnText(entries());
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
TALVORA_TEST_CLASS(tst_AccessRestrictionsView)
#include "tst_accessrestrictionsview.moc"
