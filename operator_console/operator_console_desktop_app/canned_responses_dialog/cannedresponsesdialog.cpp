/*
 * Wraps a CannedResponsesSplitter in a window of its own, passing on its signals and title, and
 * reopens the window at the next start if it was open at exit. The exit action runs saveState(),
 * which stores the visibility under the profile; the constructor queues loadState(), which reads
 * it back and triggers the main window's action instead of showing the window itself.
 */
#include "canned_responses_dialog/cannedresponsesdialog.h"

#include "application_config_core/profile.h"
#include "canned_responses_dialog/src/impl/cannedresponsessplitter.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QTimer>

namespace {

const QString IsVisibleKey = QStringLiteral("isVisible");

} // namespace

CannedResponsesDialog::CannedResponsesDialog(ViewContext* viewContext, QWidget* paletteSource)
    : QDialog(nullptr)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("CannedResponsesDialog"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    new MPaletteWatcher(MPalette::instance(paletteSource), this);
    m_splitter = new canned_responses_dialog_impl::CannedResponsesSplitter(viewContext, this);
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::insertCannedResponseTextRequested, this,
        &CannedResponsesDialog::insertCannedResponseTextRequested);
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::cannedResponseItemActionPerformed, this,
        &CannedResponsesDialog::cannedResponseItemActionPerformed);
    // Connected after the forwarding above. Qt calls slots in the order of connection, so
    // listeners hear of the action before the window closes.
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::cannedResponseItemActionPerformed, this, &QWidget::close);
    connect(m_splitter, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The signal reports later changes only; the title the splitter already has must be copied
    // once.
    setWindowTitle(m_splitter->windowTitle());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter);

    new WidgetUiPrefsKeeper(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)),
        QSize(480, 600), QSize(320, 480), this);
    // A window of a profile outside the application (a test, the gallery) has no quit to follow.
    if (GlobalActions* actions = viewContext->globalActions())
        connect(actions->exitAction(), &QAction::triggered, this, &CannedResponsesDialog::saveState);
    // Queued until the event loop runs, so that whoever creates the window can first connect the
    // action that loadState() triggers. Called directly, the trigger could reach nobody.
    QTimer::singleShot(0, this, &CannedResponsesDialog::loadState);
}

void CannedResponsesDialog::saveState()
{
    // The group name is taken from this method's signature. loadState() derives it the same way
    // and must arrive at the same name, so keep class and return type alike in both.
    UiPrefs(m_viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
        .setBool(IsVisibleKey, isVisible());
}

void CannedResponsesDialog::loadState()
{
    // The default is false, so a profile with nothing stored starts with the window closed.
    if (!UiPrefs(m_viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)))
             .getBool(IsVisibleKey, false))
        return;
    if (MainWindowActions* actions = m_viewContext->mainWindowActions())
        actions->showCannedResponsesAction()->trigger();
    else
        qCritical() << "mainWindowActions == nullptr";
}
