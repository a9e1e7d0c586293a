#pragma once

#include "intro_page/intropage.h"

struct NetworkEvent;

namespace intro_page_impl {

/// Shows the page of the connection's state: welcome, problem, connecting or
/// online; a palette change builds the page again in the new colours.
class IntroPageImpl : public IntroPage
{
    Q_OBJECT

public:
    IntroPageImpl(ViewContext* viewContext, QWidget* parent);

    QWidget* currentPage() const { return m_page; }

    void onNetworkEvent(const NetworkEvent& event);
    void onPaletteChanged();
    void ensureSteadyOfflinePage();
    void ensureTemporaryFailureOfflinePage();
    void ensureConnectingPage();
    void ensureOnlinePage();

private:
    void ensurePage();
    void dropPage();
    template <typename Page, typename... Args> void ensure(Args... args);

    ViewContext* m_viewContext; // Not owned.
    QWidget* m_page = nullptr; // Owned (child).
};

} // namespace intro_page_impl
