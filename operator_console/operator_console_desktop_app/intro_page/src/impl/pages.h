#pragma once

#include "qtaux_network/networkaccesserrorlist.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QDateTime>
#include <QSize>
#include <QWidget>

class Network;
class QLabel;
class SvgIcon;
class ViewContext;
struct NetworkEvent;

namespace intro_page_impl {

class TextBrowser;

/// The picture of the connection's current step: choosing a server,
/// connecting or authenticating.
class NetworkStateIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    NetworkStateIndicatorWidget(Network* network, QWidget* parent);

    /// Null in the states that have no picture.
    const SvgIcon* icon() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onNetworkEvent(const NetworkEvent& event);

    Network* m_network; // Not owned.
};

/// The name of the connection's current step, large, with an ellipsis.
class NetworkStateLabel : public MLabel
{
    Q_OBJECT

public:
    NetworkStateLabel(Network* network, QWidget* parent);

private:
    void refresh();
    void onNetworkEvent(const NetworkEvent& event);

    Network* m_network; // Not owned.
};

/// While the console looks for a server, connects or signs in.
class ConnectingPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize IndicatorSizeDip { 128, 96 };
    static constexpr int SpinnerSizeDip = 48;

    ConnectingPage(Network* network, QWidget* parent);
};

/// Signed in without a room: empty, with a cup in the corner and the words
/// beside it while away.
class OnlinePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AwayPictureSizeDip = 128;
    static constexpr int AwayPictureInsetDip = 10;

    OnlinePage(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isAway() const;
    void onPresenceChanged();

    ViewContext* m_viewContext; // Not owned.
    QLabel* m_awayLabel; // Owned (child).
};

/// The welcome page while the console is offline by the operator's choice.
class SteadyOfflinePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize HeroSizeDip { 353, 77 };
    static constexpr int HeroOffsetDip = 20;

    SteadyOfflinePage(ViewContext* viewContext, QWidget* parent);

    QString createHtmlBody() const;
    static QString createHtmlBody(bool isAppStore);
    /// The hero picture's SVG text, its dark grey made light in dark mode.
    static QByteArray heroSvg(bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// After a failed attempt: what went wrong and what the operator can try.
class TemporaryFailureOfflinePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Spacing = 16;

    TemporaryFailureOfflinePage(ViewContext* viewContext, QWidget* parent);

    QString createHtmlBody() const;
    static QString createHtmlBody(const NetworkAccessErrorList& errors, const QDateTime& now);

private:
    ViewContext* m_viewContext; // Not owned.
};

} // namespace intro_page_impl
