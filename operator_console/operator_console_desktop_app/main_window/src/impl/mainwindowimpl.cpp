/*
 * Assembles one profile's main window and routes requests to it. The constructor registers the
 * window and its actions with the view context, then adds watchers and views, most of which live
 * as children of the window. Later work arrives as signals from the view context, the
 * application's settings and the model, and ends in a dialog, a tool panel or a profile change.
 * Closing is turned into hiding or a gentle deletion, while a deleted profile takes the window at
 * once. The separate dialogs are held by guarded pointers and deleted by the destructor.
 */
#include "main_window/src/impl/mainwindowimpl.h"

#include "access_restrictions_view/accessrestrictionsdialog.h"
#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "central_widget/centralwidget.h"
#include "config/generalconfig.h"
#include "core_actions/abstractcoreactions.h"
#include "files_transfer_dialog/filestransferdialog.h"
#include "left_tool_bar/lefttoolbar.h"
#include "main_menu/mainmenu.h"
#include "main_window/src/impl/eventalarmer.h"
#include "main_window/src/impl/mainwindowactionsimpl.h"
#include "main_window/src/impl/mainwindowdeleter.h"
#include "main_window/src/impl/mainwindowintervals.h"
#include "main_window/src/impl/mainwindowtitle.h"
#include "main_window/src/impl/mainwindowwatchers.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/networkeventhandler.h"
#include "main_window/src/impl/resources.h"
#include "main_window/src/impl/sendimagetoroomdialog.h"
#include "main_window/src/impl/viewconfigwatcher.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/appealtousermodelevent.h"
#include "network_core/network.h"
#include "operator_invitation_widget/operatorinvitationwidget.h"
#include "options_dialog/optionsdialog.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/macdockpanel.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_middle/systemthemewatcher.h"
#include "room_actions/abstractroomactions.h"
#include "system_tray_icon/systemtrayicon.h"
#include "top_splitter/topsplitter.h"
#include "view_context/globalactions.h"
#include "view_context/viewcontext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace main_window_impl {

namespace {

// Tool panels opened by the window share one key, the window's class.
ToolWidgetKey windowPanelKey(const char* functionSignature)
{
    return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(functionSignature)));
}

// Plain text: the model's appeals may quote names that came from outside.
QMessageBox* createBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // The box frees itself when closed, so callers just open() it and keep no pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

// The order counts: the view context gets its window and both sets of actions before any view is
// built from it, so the views can find them there.
MainWindowImpl::MainWindowImpl(ViewContext* viewContext)
    : m_viewContext(viewContext)
{
    Resources::global();
    viewContext->setMainWindow(this);
    viewContext->setCoreActions(AbstractCoreActions::createImpl(viewContext, viewContext));
    auto* actions = new MainWindowActionsImpl(this);
    viewContext->setMainWindowActions(actions);
    // The answer comes back through an out pointer, so the slot has to run inside the emit. A
    // queued call would write it after the requester had gone on.
    connect(
        viewContext, &ViewContext::createRoomActionsRequested, this, &MainWindowImpl::onCreateRoomActionsRequested, Qt::DirectConnection);

    // Comes before the views, since it sets the palette on this window, where paintEvent() looks
    // it up.
    new PaletteConfigWatcher(viewContext, this);
    new MPaletteWatcher(this);
    new RoomsIncomingMessagesWatcher(viewContext, this);
    new MyOperatorPermissionsWatcher(viewContext, this);

    // No parent is passed here, which is why the destructor deletes this dialog by hand.
    m_filesTransferDialog = FilesTransferDialog::createImpl(viewContext);
    setCentralWidget(CentralWidget::createImpl(viewContext, this));
    setMenuBar(new MainMenuBar(viewContext, this));
    addToolBar(Qt::LeftToolBarArea, LeftToolBar::createImpl(viewContext, this));
    new ViewConfigWatcher(viewContext, this);

    Profile* profile = viewContext->profile;
    // A deleted profile skips the gentle path: no hiding first, no logout and no delay.
    connect(profile, &Profile::profileDeleted, this, [this] { delete this; });
    viewContext->model->modelEventDispatcher->subscribe(this, { ModelEventType::AppealToUserModelEvent }, &MainWindowImpl::onModelEvent);
    connect(viewContext, &ViewContext::sendFilesToRoomRequested, this, &MainWindowImpl::sendFilesToRoom);
    connect(viewContext, &ViewContext::sendImageToRoomRequested, this, &MainWindowImpl::sendImageToRoom);
    connect(viewContext, &ViewContext::chooseAndInviteOperatorToRoom, this, &MainWindowImpl::chooseAndInviteOperatorInRoom);
    connect(
        ApplicationConfig::global(), &ApplicationConfig::showOptionsWidgetRequested, this, &MainWindowImpl::onShowOptionsWidgetRequested);
    OptionsDialog::instance();
    // The gentle deletion finds this handler as a direct child of the window, so it has to keep
    // this parent.
    new NetworkEventHandler(viewContext, this);
    new EventAlarmer(viewContext, this);
    new FirstUsePreparer(viewContext, this);
    // This holds for the whole process: relative paths now start at the executable's folder,
    // wherever the program was launched from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    new MainWindowTitle(viewContext, this);
    SystemTrayIcon::createImpl(viewContext, this);
    new WidgetUiPrefsKeeper(profile->profileName(), QStringLiteral("MainWindowImpl"), QSize(1024, 600), QSize(512, 300), this);
    // Smaller, panes would clip their words; a stored smaller geometry opens at this size.
    updateMinimumSize();

    // Shortcuts of application-wide actions work while the window is active.
    if (GlobalActions* globalActions = viewContext->globalActions()) {
        addAction(globalActions->showProfileManagerAction());
        addAction(globalActions->exitAction());
    }

    const GeneralConfig& general = GeneralConfig::getFrom(profile);
    if (general.m_bAutologin) {
        Network* network = viewContext->network;
        // The network is the timer's context object, so the login is dropped if the network goes
        // within the delay.
        QTimer::singleShot(MainWindowIntervals::autoLoginDelayMillis, network, &Network::connectToChatServer);
    }
    // With the setting on, the window is built but not shown here; a click on the Dock icon, for
    // one, still brings it up.
    if (!general.m_bHideInSysTray)
        WidgetUtil::showRaiseActivate(this);
    connect(MacDockPanel::global(), &MacDockPanel::dockIconClicked, this, [this] { WidgetUtil::showRaiseActivate(this); });
    connect(SystemThemeWatcher::globalInstance(), &SystemThemeWatcher::darkThemeChanged, this, &MainWindowImpl::onSystemThemeChanged);
    // Both windows exist, hidden, from the start: each reopens by itself when
    // it was open at the last quit.
    cannedResponsesDialog();
    accessRestrictionsDialog();
}

// The dialogs and views go while this object is still whole. Left to the base classes, they would
// outlive its members. Deleting a null pointer does nothing, so a dialog already gone needs no
// check.
MainWindowImpl::~MainWindowImpl()
{
    delete m_cannedResponsesDialog.data();
    delete m_accessRestrictionsDialog.data();
    delete m_filesTransferDialog.data();
    delete centralWidget();
}

void MainWindowImpl::startGentleDeletion()
{
    // Deletion comes later from the event loop, so a caller such as closeEvent() may still use the
    // window when this returns.
    MainWindowDeleter::startGentleDeletion(this);
}

FilesTransferDialog* MainWindowImpl::filesTransferDialog() const
{
    return m_filesTransferDialog;
}

// The guarded pointer turns null once the dialog is deleted, and the next call builds another. The
// signals are connected just where a dialog is made; connecting on each call would handle one
// action several times.
CannedResponsesDialog* MainWindowImpl::cannedResponsesDialog()
{
    if (m_cannedResponsesDialog.isNull()) {
        m_cannedResponsesDialog = new CannedResponsesDialog(m_viewContext, this);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::cannedResponseItemActionPerformed, this,
            &MainWindowImpl::onCannedResponseItemActionPerformed);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::insertCannedResponseTextRequested, this,
            &MainWindowImpl::onInsertCannedResponseTextRequested);
    }
    return m_cannedResponsesDialog;
}

// Works like cannedResponsesDialog(), but has no signals to connect.
AccessRestrictionsDialog* MainWindowImpl::accessRestrictionsDialog()
{
    if (m_accessRestrictionsDialog.isNull())
        m_accessRestrictionsDialog = new AccessRestrictionsDialog(m_viewContext, this);
    return m_accessRestrictionsDialog;
}

void MainWindowImpl::onCannedResponseItemActionPerformed()
{
    TopSplitter* splitter = topSplitter();
    if (splitter == nullptr)
        return;
    splitter->focusCurrentInputPane();
    // The canned responses window closes: the keyboard goes back to this
    // window, where the operator goes on typing.
    if (isVisible())
        activateWindow();
}

void MainWindowImpl::onInsertCannedResponseTextRequested(QString text)
{
    if (TopSplitter* splitter = topSplitter())
        splitter->insertPlainText(text);
}

// The cast gives null both for no central widget and for one of another class, so callers test one
// result for both.
TopSplitter* MainWindowImpl::topSplitter() const
{
    auto* central = qobject_cast<CentralWidget*>(centralWidget());
    return central != nullptr ? central->topSplitter() : nullptr;
}

void MainWindowImpl::onModelEvent(const ModelEvent& event)
{
    // Guards the cast below, which does not check the type itself: another event read as an appeal
    // would give fields it does not have.
    if (event.type() != ModelEventType::AppealToUserModelEvent)
        return;
    const auto& appeal = static_cast<const AppealToUserModelEvent&>(event);
    createBox(QMessageBox::Information, appeal.m_title, appeal.m_text, this)->open();
}

void MainWindowImpl::chooseAndInviteOperatorInRoom(qint64 roomId)
{
    // Q_FUNC_INFO stands outside the lambda on purpose of the key: inside, it would name the
    // lambda's function instead of this method.
    ToolWidget::popup(
        [this, roomId] { return OperatorInvitationWidget::createImpl(roomId, m_viewContext, this); }, this, windowPanelKey(Q_FUNC_INFO));
}

// Refuses an unknown room first, because isProactive() needs a room to ask, then one whose visitor
// has yet to be invited. Either refusal shows a box and hands nothing to the transfer dialog.
void MainWindowImpl::sendFilesToRoom(qint64 roomId, QList<QString> filesList)
{
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        showCriticalBox(Msg::cannot_transfer_file(), QStringLiteral("The room has not been created yet."));
        return;
    }
    if (room->isProactive()) {
        showCriticalBox(Msg::cannot_transfer_file(), Msg::cannot_transfer_file_invite_a_visitor_first());
        return;
    }
    m_filesTransferDialog->sendFilesToRoom(roomId, filesList, false);
}

// The panel key is built from the profile's name, not from the window's class as for the other
// panels. Capturing the image by value is cheap, since QImage shares its pixels until one copy is
// changed.
void MainWindowImpl::sendImageToRoom(qint64 roomId, QImage image)
{
    ToolWidget::popup([this, roomId, image] { return new SendImageToRoomDialog(roomId, image, this); }, this,
        SendImageToRoomDialog::panelKey(m_viewContext->profile->profileName()));
}

// The requester passes the address of its own pointer, which is filled before its emit returns.
void MainWindowImpl::onCreateRoomActionsRequested(qint64 roomId, RoomActions** out)
{
    *out = AbstractRoomActions::createImpl(roomId, m_viewContext, nullptr);
}

void MainWindowImpl::onShowOptionsWidgetRequested(Profile* profile, QString optionsPageName)
{
    // The request comes from the application-wide configuration, so each open main window hears
    // it; the one showing this profile answers.
    if (profile != m_viewContext->profile)
        return;
    // The options scroll each page on their own: a scroll area around them
    // would carry one page's position over to the next and hide their buttons.
    ToolWidgetOptions options;
    options.scrollable = false;
    ToolWidget* panel = ToolWidget::popup(
        [this, profile] { return OptionsDialog::createOptionsWidget(profile, this); }, this, windowPanelKey(Q_FUNC_INFO), options);
    // An empty name keeps the page shown, or the one remembered last.
    if (auto* widget = panel->findChild<OptionsWidget*>())
        widget->setCurrentOptionsPage(optionsPageName);
    WidgetUtil::showRaiseActivate(this);
}

// Leaves the palette itself alone: the new mode is saved to the profile, and PaletteConfigWatcher
// acts on the profile's update. Without the system mode the operator's own choice stands.
void MainWindowImpl::onSystemThemeChanged(bool isDarkTheme)
{
    PaletteConfig config = PaletteConfig::getFrom(m_viewContext->profile);
    if (!config.m_useSystemMode)
        return;
    config.m_isDarkMode = isDarkTheme;
    config.saveTo(m_viewContext->profile);
}

bool MainWindowImpl::event(QEvent* event)
{
    const bool handled = MainWindow::event(event);
    // The rail's least height may have changed with its buttons.
    if (event->type() == QEvent::LayoutRequest)
        updateMinimumSize();
    return handled;
}

// Say the minimum is 524 high, the window 600 and the rail 540: the bars take 60. A rail that
// needs 500 raises the minimum to 560, while one that needs 400 gives 460 and leaves it at 524.
void MainWindowImpl::updateMinimumSize()
{
    QSize minimum = DpiInfo(this).dipToLogical(MinimumSizeInDip);
    const LeftToolBar* rail = findChild<LeftToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    // A child is not visible until its window is shown, so the constructor's call sets the plain
    // minimum, and a later layout request adds the rail.
    if (rail != nullptr && rail->isVisible()) {
        // Once laid out, the rail's height and the window's differ by the
        // bars above and below it.
        const int around = height() - rail->height();
        minimum.setHeight(std::max(minimum.height(), around + rail->minimumSizeHint().height()));
    }
    // A new minimum can bring another layout request, which leads back here through event(); the
    // comparison ends that round.
    if (minimum != minimumSize())
        setMinimumSize(minimum);
}

void MainWindowImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The palette is looked up on each paint, so new colours need just a repaint.
    painter.fillRect(rect(), MPalette::instance(this)->bg(1));
}

void MainWindowImpl::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the window as it is, so that the setting below decides: hide
    // and stay signed in, or start the gentle deletion.
    event->ignore();
    if (GeneralConfig::getFrom(m_viewContext->profile).m_bHideWhenClose)
        hide();
    else
        startGentleDeletion();
}

void MainWindowImpl::showEvent(QShowEvent* event)
{
    MainWindow::showEvent(event);
    Q_EMIT signalShowHide(true);
}

// The gentle deletion hides the window first, so listeners hear of a visible window's hiding
// before it is deleted.
void MainWindowImpl::hideEvent(QHideEvent* event)
{
    MainWindow::hideEvent(event);
    Q_EMIT signalShowHide(false);
}

void MainWindowImpl::showCriticalBox(const QString& title, const QString& text)
{
    // Without a parent the box does not depend on this window being shown, and it is not deleted
    // along with it.
    createBox(QMessageBox::Critical, title, text, nullptr)->open();
}

} // namespace main_window_impl

// The window gets no parent; it ends through the gentle deletion or with its profile.
MainWindow* MainWindow::createImpl(ViewContext* viewContext)
{
    return new main_window_impl::MainWindowImpl(viewContext);
}
