#include "profile_manager/impl/profileactions.h"
#include "profile_manager/impl/profileitemwidget.h"
#include "profile_manager/impl/profilenamefield.h"
#include "profile_manager/impl/profilesdialog.h"
#include "profile_manager/profilemanager.h"
#include "profilefixture.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextDocument>

using namespace profile_manager_test;
using namespace profile_manager_impl;

namespace {

/// A shown profiles window made through the facade, with its rows settled.
class Window
{
public:
    explicit Window(FakeNeeds* needs)
        : m_manager(needs, nullptr)
        , dialog(static_cast<ProfilesDialog*>(m_manager.createProfilesDialog(nullptr)))
    {
        dialog->resize(dialog->sizeHint());
        dialog->show();
        settle();
    }
    ~Window() { delete dialog; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static void settle()
    {
        widget_input::deliverDeferredDeletes();
        QCoreApplication::processEvents();
    }
    ProfileItemWidget* row(const QString& name) const
    {
        for (ProfileItemWidget* r : dialog->list()->rows()) {
            if (r->profileName() == name)
                return r;
        }
        return nullptr;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (ProfileItemWidget* r : dialog->list()->rows())
            names.append(r->profileName());
        return names;
    }
    /// The row menu a left click or right click just opened.
    ProfileItemContextMenu* menu() const { return dialog->findChild<ProfileItemContextMenu*>(); }

private:
    ProfileManager m_manager;

public:
    ProfilesDialog* dialog;
};

} // namespace

class tst_ProfileRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void singleActiveProfileStaysOpen();
    void activityChangesReadjustEveryRow();
    void inactiveRowReadsClosed();
    void leftClickOnAnInactiveRowOpensItsMenu();
    void leftClickOnAnActiveRowAsksTheApplication();
    void menuEntriesAct();
    void loginChangeUpdatesOnlyThatRow();
    void listFollowsCreationRenameAndDeletion();
    void windowSize();
    void outsideNamesShowLiterally_data();
    void outsideNamesShowLiterally();
};

void tst_ProfileRows::singleActiveProfileStaysOpen()
{
    ProfileFixture f;
    Window w(&f.needs);
    QCOMPARE(w.dialog->windowTitle(), QStringLiteral("Profiles - ") + QGuiApplication::applicationDisplayName());
    ProfileItemWidget* row = w.row(QStringLiteral("p1"));
    QVERIFY(row->activeSwitch()->isChecked());
    QVERIFY(!row->activeSwitch()->isEnabled());
    QCOMPARE(row->activeSwitch()->toolTip(), QStringLiteral("Close"));

    row->showContextMenu();
    ProfileItemContextMenu* menu = w.menu();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->toggleActiveAction()->text(), QStringLiteral("Close"));
    QVERIFY(!menu->toggleActiveAction()->isEnabled());
    QVERIFY(menu->showMainWindowAction()->isEnabled());
}

void tst_ProfileRows::activityChangesReadjustEveryRow()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    f.profile(QStringLiteral("p2"))->setActive(false);
    Window w(&f.needs);
    MCheckBox* first = w.row(QStringLiteral("p1"))->activeSwitch();
    MCheckBox* second = w.row(QStringLiteral("p2"))->activeSwitch();
    QVERIFY(!first->isEnabled());
    QVERIFY(second->isEnabled());
    QVERIFY(!second->isChecked());

    widget_input::click(second);
    QVERIFY(f.profile(QStringLiteral("p2"))->isActive());
    QVERIFY(first->isEnabled());
    QVERIFY(second->isEnabled());
    QCOMPARE(second->toolTip(), QStringLiteral("Close"));

    widget_input::click(first);
    QVERIFY(!f.profile(QStringLiteral("p1"))->isActive());
    QVERIFY(!second->isEnabled());
}

void tst_ProfileRows::inactiveRowReadsClosed()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    f.profile(QStringLiteral("p2"))->setActive(false);
    Window w(&f.needs);
    MLabel* active = w.row(QStringLiteral("p1"))->nameLabel();
    MLabel* closed = w.row(QStringLiteral("p2"))->nameLabel();
    QCOMPARE(active->text(), QStringLiteral("p1"));
    QCOMPARE(active->textContrastLevel(), 0);
    QCOMPARE(closed->text(), QStringLiteral("p2 - Closed"));
    QCOMPARE(closed->textContrastLevel(), 1);
    QCOMPARE(w.row(QStringLiteral("p2"))->activeSwitch()->toolTip(), QStringLiteral("Open"));
    QVERIFY(w.row(QStringLiteral("p2"))->loginInfoLabel()->text().isEmpty());
}

void tst_ProfileRows::leftClickOnAnInactiveRowOpensItsMenu()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    f.profile(QStringLiteral("p1"))->setActive(false);
    f.profile(QStringLiteral("p2"))->setActive(false);
    Window w(&f.needs);
    for (const QString& name : { QStringLiteral("p1"), QStringLiteral("p2") }) {
        ProfileItemWidget* row = w.row(name);
        QVERIFY(!row->activeSwitch()->isChecked());
        QVERIFY(row->activeSwitch()->isEnabled());
        widget_input::click(row->nameLabel());
        QVERIFY2(w.menu() != nullptr, qPrintable(name));
        QCOMPARE(w.menu()->toggleActiveAction()->text(), QStringLiteral("Open"));
        QVERIFY(!w.menu()->showMainWindowAction()->isEnabled());
        delete w.menu();
    }
    QVERIFY(f.needs.clicks.isEmpty());
}

void tst_ProfileRows::leftClickOnAnActiveRowAsksTheApplication()
{
    ProfileFixture f;
    Window w(&f.needs);
    widget_input::click(w.row(QStringLiteral("p1"))->nameLabel());
    QCOMPARE(f.needs.clicks, QStringList { QStringLiteral("p1") });
    QVERIFY(w.menu() == nullptr);
}

void tst_ProfileRows::menuEntriesAct()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    Window w(&f.needs);
    w.row(QStringLiteral("p2"))->showContextMenu();
    w.menu()->showMainWindowAction()->trigger();
    QCOMPARE(f.needs.shown, QStringList { QStringLiteral("p2") });

    w.row(QStringLiteral("p2"))->showContextMenu();
    w.menu()->toggleActiveAction()->trigger();
    QVERIFY(!f.profile(QStringLiteral("p2"))->isActive());
    QCOMPARE(w.row(QStringLiteral("p2"))->nameLabel()->text(), QStringLiteral("p2 - Closed"));
}

void tst_ProfileRows::loginChangeUpdatesOnlyThatRow()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    f.needs.infoTexts = { { QStringLiteral("p1"), QStringLiteral("acme - anna") }, { QStringLiteral("p2"), QStringLiteral("beta - bob") } };
    Window w(&f.needs);
    QCOMPARE(w.row(QStringLiteral("p1"))->loginInfoLabel()->text(), QStringLiteral("acme - anna"));
    f.needs.infoTexts = { { QStringLiteral("p1"), QStringLiteral("acme - ada") }, { QStringLiteral("p2"), QStringLiteral("beta - bea") } };
    Profile* p1 = f.profile(QStringLiteral("p1"));
    Q_EMIT p1->profileUpdated(ProfileUpdatedEvent(p1, ConfigSections()));
    QCOMPARE(w.row(QStringLiteral("p1"))->loginInfoLabel()->text(), QStringLiteral("acme - ada"));
    QCOMPARE(w.row(QStringLiteral("p2"))->loginInfoLabel()->text(), QStringLiteral("beta - bob"));
}

void tst_ProfileRows::listFollowsCreationRenameAndDeletion()
{
    ProfileFixture f({ QStringLiteral("b"), QStringLiteral("a") });
    Window w(&f.needs);
    QCOMPARE(w.rowNames(), (QStringList { QStringLiteral("b"), QStringLiteral("a") }));
    f.config->getOrCreateProfile(QStringLiteral("c"));
    Window::settle();
    QCOMPARE(w.rowNames(), (QStringList { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c") }));
    f.config->renameProfile(QStringLiteral("b"), QStringLiteral("z"));
    Window::settle();
    QCOMPARE(w.rowNames(), (QStringList { QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("c") }));
    f.config->deleteProfile(QStringLiteral("a"));
    Window::settle();
    QCOMPARE(w.rowNames(), (QStringList { QStringLiteral("z"), QStringLiteral("c") }));
    // The rows that went are gone from the window, not merely hidden.
    QCOMPARE(w.dialog->list()->findChildren<ProfileItemWidget*>(Qt::FindDirectChildrenOnly).size(), 2);
}

void tst_ProfileRows::windowSize()
{
    ProfileFixture f;
    Window w(&f.needs);
    const DpiInfo dpi(w.dialog);
    QCOMPARE(w.dialog->sizeHint().width(), dpi.dipToLogicalX(480));
    const int fewRows = w.dialog->sizeHint().height();
    QVERIFY(fewRows < dpi.dipToLogicalY(640));
    for (int i = 0; i < 40; ++i)
        f.config->getOrCreateProfile(QStringLiteral("extra %1").arg(i));
    Window::settle();
    QCOMPARE(w.dialog->sizeHint().height(), dpi.dipToLogicalY(640));
}

void tst_ProfileRows::outsideNamesShowLiterally_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& [label, payload] : html_payloads::all())
        QTest::newRow(label) << payload;
}

void tst_ProfileRows::outsideNamesShowLiterally()
{
    QFETCH(QString, name);
    ProfileFixture f;
    // The deletion question takes any name, also one read from an old store.
    QTextDocument question;
    question.setHtml(DeleteProfileConfirmationBox(name, nullptr).createHtml());
    QVERIFY(question.toPlainText().contains(name));

    if (!ProfileNameInputValidator(nullptr).validate(name).isValid())
        return;
    QVERIFY(f.config->getOrCreateProfile(name) != nullptr);
    Window w(&f.needs);
    ProfileItemWidget* row = w.row(name);
    QVERIFY(row != nullptr);
    QCOMPARE(row->nameLabel()->text(), name);
    row->showContextMenu();
    QCOMPARE(w.menu()->menuAction()->text(), name + QStringLiteral(" - Profile"));
}

TALVORA_TEST_CLASS(tst_ProfileRows)

#include "tst_profilerows.moc"
