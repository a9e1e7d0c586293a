/*
 * Keeps one visible page in step with the connection state: a state event or a palette change
 * leads to ensurePage(), which reads the current state from the network and picks the page type
 * for it. ensure() leaves a page of the right type alone and otherwise drops the old one and adds
 * the new, so moving between two states that share a page, such as Connecting and Authenticating,
 * does not rebuild it.
 */
#include "intro_page/src/impl/intropageimpl.h"

#include "intro_page/src/impl/pages.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_gui/mpalette.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QVBoxLayout>

namespace intro_page_impl {

IntroPageImpl::IntroPageImpl(ViewContext* viewContext, QWidget* parent)
    : IntroPage(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("introPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(viewContext->network, &Network::networkEvent, this, &IntroPageImpl::onNetworkEvent);
    connect(MPalette::instance(this), &MPalette::changed, this, &IntroPageImpl::onPaletteChanged);
    // The first page is built here, without waiting for an event; the layout must exist by now, as
    // ensure() adds the page to it.
    ensurePage();
}

void IntroPageImpl::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type.value() == NetworkEventType::NetworkStateChanged)
        ensurePage();
}

void IntroPageImpl::onPaletteChanged()
{
    // Without this drop ensure() would find a page of the right type and keep it in the old
    // colours.
    dropPage();
    ensurePage();
}

void IntroPageImpl::dropPage()
{
    if (!m_page)
        return;
    // The old page goes at the next turn of the event loop: the state may have
    // changed under a click on its own login button.
    m_page->hide();
    m_page->deleteLater();
    m_page = nullptr;
}

void IntroPageImpl::ensurePage()
{
    const NetworkState state = m_viewContext->network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
        ensureSteadyOfflinePage();
        return;
    case NetworkState::TemporaryFailureOffline:
        ensureTemporaryFailureOfflinePage();
        return;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        ensureConnectingPage();
        return;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        ensureOnlinePage();
        return;
    }
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
}

template <typename Page, typename... Args> void IntroPageImpl::ensure(Args... args)
{
    // qobject_cast gives null for a null m_page too, so the first call goes on to build.
    if (qobject_cast<Page*>(m_page))
        return;
    dropPage();
    m_page = new Page(args..., this);
    layout()->addWidget(m_page);
}

void IntroPageImpl::ensureSteadyOfflinePage()
{
    ensure<SteadyOfflinePage>(m_viewContext);
}

void IntroPageImpl::ensureTemporaryFailureOfflinePage()
{
    ensure<TemporaryFailureOfflinePage>(m_viewContext);
}

void IntroPageImpl::ensureConnectingPage()
{
    ensure<ConnectingPage>(m_viewContext->network);
}

void IntroPageImpl::ensureOnlinePage()
{
    ensure<OnlinePage>(m_viewContext);
}

} // namespace intro_page_impl

IntroPage* IntroPage::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new intro_page_impl::IntroPageImpl(viewContext, parent);
}
