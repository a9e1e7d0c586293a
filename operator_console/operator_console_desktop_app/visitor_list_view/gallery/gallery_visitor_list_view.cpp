// The live visitor table in the screenshot gallery: a small shop's visitors
// with flags, browser and system icons, a chat in my room (the current room,
// green), one in a colleague's room, a frozen list with a visitor who left
// (grey) and a find highlight; visitors whose place, host and provider carry
// stacked combining marks, line breaks and control characters; the
// general-info tool tip and the page tool
// tip; the context menus of a cell and of the header; the tool bar live and
// frozen, the find dialog with saved phrases and the "Visitors" options page.

#include "screenshot_gallery/gallery.h"

#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/src/impl/finddialog.h"
#include "visitor_list_view/src/impl/toolbar.h"
#include "visitor_list_view/src/impl/visitorlisttooltip.h"
#include "visitor_list_view/src/impl/visitortablecolumn.h"
#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortablesortfiltermodel.h"
#include "visitor_list_view/src/impl/visitortableview.h"
#include "visitor_list_view/visitorlistview.h"

#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "config/config.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "test_support/htmlpayloads.h"
#include "view_context/tests/viewcontextfixture.h"

#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mcombobox.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QSettings>
#include <QTest>

using namespace visitor_list_view_impl;

namespace {

// One visitor as sample data. The user agent and the referrer are raw header texts, from which
// Scene has the analyser derive names and icons; the pages run from oldest to newest.
struct Demo
{
    // Bare pointers are enough, as they point to string literals, which live as long as the
    // program.
    const char* country;
    const char* region;
    const char* city;
    // The sample addresses lie in ranges reserved for documentation, so they belong to no real
    // visitor.
    const char* ip;
    const char* host;
    const char* isp;
    const char* ispDomain;
    const char* userAgent;
    const char* referrer;
    QStringList pages;
    QList<QPair<QString, QString>> fields;
    // Minutes ahead of UTC: 60 for Berlin, -480 for San Jose, which is eight hours behind.
    int offsetMins;
};

// The place in this list decides the id: Scene numbers the entries from 101 (Berlin) to 107
// (London). The states below pick visitors by these ids, so a new entry belongs at the end.
QList<Demo> demoVisitors()
{
    const char* chrome = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";
    const char* firefox = "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0";
    const char* safari
        = "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_2) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Safari/605.1.15";
    const char* android
        = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36";
    return {
        { "DE", "Berlin", "Berlin", "192.0.2.14", "dsl-14.example.net", "Example Telecom", "telecom.example", chrome,
            "https://www.google.com/search?q=walking+shoes",
            { "https://shop.example/", "https://shop.example/shoes", "https://shop.example/shoes/trail-42" },
            { { "Customer", "Anna K." }, { "Cart:", "2 items" } }, 60 },
        { "US", "California", "San Jose", "198.51.100.7", "host7.cable.example", "Cable Example", "cable.example", safari, "Unknown",
            { "https://shop.example/sale" }, {}, -480 },
        { "FR", "Île-de-France", "Paris", "203.0.113.90", "", "Réseau Exemple", "", firefox, "https://blog.example/best-boots-2024",
            { "https://shop.example/", "https://shop.example/boots", "https://shop.example/boots/alpine", "https://shop.example/cart" }, {},
            60 },
        { "VN", "Hà Nội", "Hanoi", "2001:db8::5", "", "", "", android, "", { "https://shop.example/vi/" }, { { "Language", "vi" } }, 420 },
        { "JP", "Tokyo", "Tokyo", "192.0.2.200", "p200.example.jp", "Example Japan", "example.jp", chrome, "",
            { "https://shop.example/ja/", "https://shop.example/ja/help" }, {}, 540 },
        { "BR", "São Paulo", "São Paulo", "198.51.100.33", "", "Provedor Exemplo", "provedor.example", android,
            "https://www.bing.com/search?q=running+shoes", { "https://shop.example/pt/" }, {}, -180 },
        { "GB", "England", "London", "203.0.113.5", "gw.office.example.co.uk", "Office Example Ltd", "office.example", firefox, "",
            { "https://shop.example/contact" }, { { "Order", "#10452" } }, 0 },
    };
}

// The settings registry, made once.
const QString& madeConfig(const QString& profileName)
{
    // The initialiser of a static runs once, however many scenes are built. The in-memory
    // credential store is chosen before the registry is made, so that the gallery does not start
    // out on the system's own store.
    static const bool made = [] {
        view_context_test::useMemoryCredentialStore();
        Config::global();
        return true;
    }();
    Q_UNUSED(made);
    // The name comes back unchanged, which lets the call sit in a member initialiser: the registry
    // then exists before the fixture is constructed.
    return profileName;
}

// Waits with the event loop running, so pending layout and paint events are handled meanwhile.
void wait(int millis)
{
    QTest::qWait(millis);
}

// A signed-in fixture, the demo visitors and a sorted table, put into the host. It is made with
// new and deletes itself, so the states keep a plain pointer and must not delete it or put it on
// the stack.
struct Scene
{
    explicit Scene(QWidget* host, const QString& profileName)
        : fixture(madeConfig(profileName))
    {
        fixture.signIn();
        fixture.model->visitorPool->m_isVisitorMonitoringOn = true;
        VisitorHeaderAnalyser* analyser = VisitorHeaderAnalyser::defaultAnalyser();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        qint64 id = 100;
        for (const Demo& demo : demoVisitors()) {
            QList<WebPage> pages;
            // Both times count back from now. Of three pages the first gets 3 minutes and 1 minute
            // ago, the second 2 minutes and 30 seconds ago, the last 1 minute ago and now.
            for (int i = 0; i < demo.pages.size(); ++i)
                pages.append(
                    WebPage(i + 1, demo.pages.at(i), now - 60000 * (demo.pages.size() - i), now - 30000 * (demo.pages.size() - i - 1)));
            VisitorCustomFields fields;
            for (const auto& field : demo.fields)
                fields.append(field.first, field.second);
            ++id;
            // The start of the visit is spread by id: 101 gives 3 + 101 % 40 = 24 minutes ago, 107
            // gives 30. That is before the first page of each demo visitor, which is at most 4
            // minutes old.
            const VisitorSnapshot snapshot(id, 1, QStringLiteral("s%1").arg(id), demo.userAgent, demo.ip, demo.host, demo.referrer, pages,
                fields,
                GeoLocationInfo(0, 0, demo.country, demo.region, demo.city, QString(), demo.offsetMins, 0, demo.isp, demo.ispDomain),
                now - 60000 * (3 + id % 40), analyser->analyseUserAgent(demo.userAgent), analyser->analyseReferrer(demo.referrer));
            fixture.model->visitorPool->addOrUpdateVisitor(snapshot);
        }
        fixture.addRoom(1, RoomRelationType::Talker);
        fixture.addRoom(2, RoomRelationType::Monitor);
        // Visitor 101 chats in room 1, which becomes the current room, and visitor 103 in room 2,
        // which the operator only monitors. The other five have no chat.
        fixture.model->visitorToRoomRelations->update({ { 101, 1 }, { 103, 2 } });
        fixture.context->setCurrentRoom(1);

        view = new VisitorTableView(fixture.context.get(), host, 3600000);
        view->setMinimumSize(1180, 300);
        // The host has to come with a layout; none is made here.
        host->layout()->addWidget(view);
        QCoreApplication::processEvents();
        view->sortByColumn(VisitorTableColumn::Location, Qt::AscendingOrder);
        // The scene lives as long as the host.
        QObject::connect(host, &QObject::destroyed, [this] { delete this; });
    }

    // Finds the row by id in the unsorted model and maps it to the row shown, so it holds under
    // any sort order. The visitor must be in the table. The point is in viewport coordinates; a
    // caller that needs a screen position maps it through the viewport.
    QPoint cellPoint(qint64 visitorId, int column) const
    {
        const QModelIndex source = view->tableModel()->index(view->tableModel()->rowByVisitorId(visitorId), column);
        return view->visualRect(view->sortFilterModel()->mapFromSource(source)).center();
    }

    // Pictures a popup without opening it: polishing and sizing, which showing it would do, are
    // done by hand before the grab. The label keeps only the picture, so the popup stays the
    // caller's and can be deleted at once.
    QWidget* photographOf(QWidget* popup, QWidget* host)
    {
        popup->ensurePolished();
        popup->resize(popup->sizeHint());
        auto* label = new QLabel(host);
        label->setPixmap(popup->grab());
        host->layout()->addWidget(label);
        return host;
    }

    view_context_test::ViewContextFixture fixture;
    VisitorTableView* view = nullptr;
};

// The variable only gives the call a place at namespace scope, so that the state is registered
// while static objects are initialised. Its value is not read.
const bool table = gallery::registerState("visitor_list_view", "table", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors"));
    // The visitor from Tokyo has no chat, so the current row is not one of the two rows with a
    // room.
    scene->view->setCurrentVisitor(105);
    return host;
});

const bool outsideText = gallery::registerState("visitor_list_view", "table-outside-text", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-outside-text"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QList<WebPage> pages { WebPage(1, QStringLiteral("https://shop.example/"), now - 60000, now) };
    // The last part of the address is the id less 100, so 150 gives 50; ids must stay between 100
    // and 355 for it to be a valid one.
    const auto add = [&](qint64 id, const QString& city, const QString& host, const QString& isp) {
        scene->fixture.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id),
            QStringLiteral("Mozilla/5.0"), QStringLiteral("192.0.2.%1").arg(id - 100), host, QString(), pages, VisitorCustomFields(),
            GeoLocationInfo(0, 0, QStringLiteral("AT"), QStringLiteral("Wien"), city, QString(), 60, 0, isp, QString()), now - 120000,
            UserAgentInfo(), ReferrerInfo()));
    };
    // The city is one letter under 10 000 combining accents, the host contains a line feed, and
    // the provider a bell character, half a surrogate pair and two replacement characters. The
    // surrogate is built from its number because a string literal cannot name one with an escape.
    add(150, QStringLiteral("a") + QString(10000, QChar(0x0301)), QStringLiteral("mail\nserver.example"),
        QStringLiteral("Bell\u0007Net ") + QChar(0xD800) + QStringLiteral(" \uFFFD\uFFFD"));
    // A milder case: a two-character line break, a tab, and three strokes through a single letter.
    add(151, QStringLiteral("Wien\r\nMitte"), QStringLiteral("tab\there.example"), QStringLiteral("Z\u0335\u0336\u0337ero Ltd"));
    return host;
});

// One visitor for each flood of marks, override, embedding, control and
// million-character value, in every column; the place joins region and city.
const bool hostileText = gallery::registerState("visitor_list_view", "table-hostile-text", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-hostile-text"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Starts above the demo ids 101 to 107, so each payload adds a row and replaces none.
    qint64 id = 160;
    for (const auto& [name, payload] : html_payloads::layoutFloods()) {
        Q_UNUSED(name)
        VisitorCustomFields fields;
        // The payload is both the name and the value of the field, so both are put to the test.
        fields.append(payload, payload);
        scene->fixture.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), payload, payload,
            payload, payload, { WebPage(1, payload, now - 60000, now) }, fields,
            GeoLocationInfo(0, 0, QStringLiteral("US"), payload, payload, QStringLiteral("10001"), 60, 0, payload, QString()), now - 120000,
            UserAgentInfo(payload, QImage(), payload, QImage()), ReferrerInfo()));
        ++id;
    }
    // Every row in view, the demo visitors' and the hostile ones'.
    scene->view->setMinimumHeight(400);
    return host;
});

const bool frozenWithFind = gallery::registerState("visitor_list_view", "table-frozen-find", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-frozen"));
    // Has to come before the departure below: the row is kept because the list is already frozen
    // when the visitor goes.
    scene->view->freezeVisitorList(true);
    // Visitor 102 leaves the site: its row stays, greyed.
    Visitor* visitor = scene->fixture.model->visitorPool->m_visitors.take(102);
    // The event carries departed visitors by value. The copy has to be made before the delete, as
    // the pool has already let go of the original.
    const Visitor copy = *visitor;
    delete visitor;
    // Sent by hand, since taking a visitor straight out of the pool's container tells no listener.
    scene->fixture.model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, { copy }));
    // Found in the greyed row too, which keeps the highlight.
    scene->view->findText(QStringLiteral("cable"), Qt::CaseInsensitive);
    return host;
});

// The tool tip the pointer resting on that cell prepares, photographed beside the table.
QLabel* photographToolTip(Scene* scene, QWidget* host, qint64 visitorId, int column)
{
    // The cell's place on screen is right only once the table is laid out and shown, so this comes
    // before the point is worked out.
    host->adjustSize();
    host->show();
    wait(50);
    VisitorListToolTip* tip = scene->view->toolTipWindow();
    // The position is passed in directly, so the picture depends neither on where the real pointer
    // is nor on a hover delay.
    tip->updateView(scene->view->viewport()->mapToGlobal(scene->cellPoint(visitorId, column)));
    auto* label = new QLabel(host);
    label->setPixmap(tip->grab());
    host->layout()->addWidget(label);
    return label;
}

const bool toolTip = gallery::registerState("visitor_list_view", "general-info-tooltip", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-tooltip"));
    photographToolTip(scene, host, 101, VisitorTableColumn::Host);
    return host;
});

const bool pagesToolTip = gallery::registerState("visitor_list_view", "pages-tooltip", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-pages"));
    // moveSection() counts in places on screen, hence the visualIndex() of the column. At place 1,
    // second from the left, Current Page lies in view, where a cell has a point to give to the
    // tool tip.
    scene->view->horizontalHeader()->moveSection(scene->view->horizontalHeader()->visualIndex(VisitorTableColumn::CurrentPage), 1);
    // Visitor 103 has four pages, the most of the demo visitors, so the tip has a real list to
    // show.
    QLabel* label = photographToolTip(scene, host, 103, VisitorTableColumn::CurrentPage);
    scene->view->hide();
    return label;
});

const bool cellMenu = gallery::registerState("visitor_list_view", "cell-menu", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-cell-menu"));
    auto* actions = new Actions(scene->fixture.context.get(), scene->view, host);
    // indexAt() answers in the sorted model of the view, so the row and column given to the menu
    // are those on screen, not those of the table model.
    const QModelIndex index = scene->view->indexAt(scene->cellPoint(104, VisitorTableColumn::Referrer));
    scene->view->setCurrentIndex(index);
    auto* menu = new ContextMenu(scene->fixture.context.get(), actions, index.row(), index.column(), scene->view);
    scene->photographOf(menu, host);
    delete menu;
    scene->view->hide();
    return host;
});

const bool headerMenu = gallery::registerState("visitor_list_view", "header-menu", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-header-menu"));
    auto* actions = new Actions(scene->fixture.context.get(), scene->view, host);
    // Frozen before the menu is built, so that the menu is pictured for a frozen list.
    scene->view->freezeVisitorList(true);
    // Without a row this is the menu of the header, for the column given.
    auto* menu = new ContextMenu(scene->fixture.context.get(), actions, VisitorTableColumn::Location, scene->view);
    scene->photographOf(menu, host);
    delete menu;
    scene->view->hide();
    return host;
});

// The tool bar above the table, as the visitor list lays them out.
ToolBar* addToolBar(Scene* scene, QWidget* host)
{
    auto* actions = new Actions(scene->fixture.context.get(), scene->view, host);
    auto* toolBar = new ToolBar(scene->view, scene->fixture.context.get(), actions, host);
    // The cast is not checked at run time: the host's layout must be a box layout. Index 0 puts
    // the bar above the table, which Scene has added already.
    static_cast<QBoxLayout*>(host->layout())->insertWidget(0, toolBar);
    host->layout()->setSpacing(0);
    return toolBar;
}

const bool toolBarLive = gallery::registerState("visitor_list_view", "toolbar", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-toolbar"));
    // Added before the current visitor is set, so the bar is there to follow that change.
    addToolBar(scene, host);
    // In my room: Go to Chat is offered, Proactive Chat is not.
    scene->view->setCurrentVisitor(101);
    return host;
});

const bool toolBarFrozen = gallery::registerState("visitor_list_view", "toolbar-frozen", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-visitors-toolbar-frozen"));
    ToolBar* toolBar = addToolBar(scene, host);
    scene->view->setCurrentVisitor(104);
    // Goes through the button rather than freezeVisitorList(), so the button itself is pictured in
    // the state that a click leaves it in.
    toolBar->freezeButton()->click();
    return host;
});

// The dialog is a window of its own: its picture, in the host's colours.
const bool findDialog = gallery::registerState("visitor_list_view", "find-dialog", [](QWidget* host) {
    auto* dialog = new FindDialog(host);
    dialog->show();
    for (const char* phrase : { "Berlin", "cable.example", "shop.example/sale", "Anna" }) {
        // The box and the button are found by object name and used at once, so renaming either in
        // the dialog means changing it here too.
        dialog->findChild<MComboBox*>(QStringLiteral("phraseBox"))->setEditText(QString::fromUtf8(phrase));
        dialog->findChild<MButton*>(QStringLiteral("findButton"))->click();
    }
    dialog->adjustSize();
    // Gives the new size and the pending paints time to take effect before the picture is taken.
    wait(50);
    auto* picture = new QLabel(host);
    picture->setPixmap(dialog->grab());
    dialog->hide();
    host->layout()->addWidget(picture);
    return host;
});

// The options page, on the given column's settings.
QWidget* optionsPage(QWidget* host, int columnRow)
{
    // Forgets the page last opened, so the picture does not depend on an earlier run. This has to
    // happen before the widget is made.
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    view_context_test::ViewContextFixture* fixture
        = new view_context_test::ViewContextFixture(madeConfig(QStringLiteral("gallery-visitors-options")));
    // The widget works on the fixture's profile, so the fixture is kept until the host goes.
    QObject::connect(host, &QObject::destroyed, [fixture] { delete fixture; });
    auto* widget = new OptionsWidget(fixture->profile, host);
    widget->addOptionsPage(VisitorListView::createOptionsPage(widget));
    const DpiInfo dpi(host);
    // The size is given in device-independent units and converted for the host, which keeps the
    // page's proportions the same at other scales.
    widget->setFixedSize(dpi.dipToLogicalX(820), dpi.dipToLogicalY(560));
    host->layout()->addWidget(widget);
    // The widget loads its pages on the next turn.
    QCoreApplication::processEvents();
    // Works only after the events above: until the pages are loaded there is no list to find.
    widget->findChild<QListWidget*>(QStringLiteral("columnList"))->setCurrentRow(columnRow);
    return host;
}

const bool optionsPageLocation
    = gallery::registerState("visitor_list_view", "options-page", [](QWidget* host) { return optionsPage(host, 0); });
const bool optionsPageChat
    = gallery::registerState("visitor_list_view", "options-page-chat-column", [](QWidget* host) { return optionsPage(host, 5); });

} // namespace
