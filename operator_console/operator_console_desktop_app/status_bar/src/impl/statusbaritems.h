#pragma once

#include "model_core/modeleventdispatcher.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QLabel>

class Model;
class Network;
class ViewContext;
struct NetworkEvent;

// The items of the status bar. Each reads what it shows at construction and
// again on the model and network events it depends on; none owns what it
// keeps.
namespace status_bar_impl {

/// The account notice from the service, as the service's markup; its links
/// open through the console's one link opener.
class BillingMessageLabel : public QLabel
{
public:
    BillingMessageLabel(Model* model, QWidget* parent);
    void refresh();

    /// The notice on one line, as wide as it needs.
    const QString& wholeLine() const { return m_line; }
    QSize sizeHint() const override;
    /// Room for "…".
    QSize minimumSizeHint() const override;

    /// The line cut after `length` characters of its text, with "…" and its
    /// open elements closed. With `keepLinks`, only the text outside links
    /// counts and is cut: every link stays whole, after the "…".
    static QString cutLine(const QString& line, qsizetype length, bool keepLinks = false);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The whole line where it fits, else as much as fits and "…", with the
    /// whole notice in the tool tip. Its links stay whole while they fit.
    void showFitting();
    /// The longest cut of the line that fits the room; -1 where none does.
    qsizetype longestFittingCut(int room, bool keepLinks) const;
    int lineWidth(const QString& line) const;

    Model* m_model;
    QString m_notice;
    QString m_line;
};

/// The base of the counts shown only while signed in.
class SignedInCountLabel : public MLabel
{
public:
    /// Refreshes on the model's events of the kinds.
    SignedInCountLabel(ViewContext* viewContext, ModelEventDispatcher::Kinds kinds, QWidget* parent);
    virtual void refresh() = 0;

protected:
    bool isSignedIn() const;
    /// Shows `caption` and `count`, or hides and clears the label.
    void showCount(bool shown, const QString& caption, qsizetype count);
    void showText(bool shown, const QString& text);
    void onNetworkEvent(const NetworkEvent& event);

    Model* m_model;
    Network* m_network;
};

class MyChatsLabel : public SignedInCountLabel
{
public:
    MyChatsLabel(ViewContext* viewContext, QWidget* parent);
    void refresh() override;
};

class MonitoredChatsLabel : public SignedInCountLabel
{
public:
    MonitoredChatsLabel(ViewContext* viewContext, QWidget* parent);
    void refresh() override;
};

class VisitorsLabel : public SignedInCountLabel
{
public:
    VisitorsLabel(ViewContext* viewContext, QWidget* parent);
    void refresh() override;
};

class OnlineOperatorsLabel : public SignedInCountLabel
{
public:
    OnlineOperatorsLabel(ViewContext* viewContext, QWidget* parent);
    void refresh() override;
};

class MyPresenceStatusLabel : public MLabel
{
public:
    MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent);
    void refresh();

private:
    ViewContext* m_viewContext;
};

class SslSecuredLabel : public QLabel
{
public:
    SslSecuredLabel(Network* network, QWidget* parent);
    void refresh();

private:
    Network* m_network;
};

class NetworkDiagnosticsLabel : public MLabel
{
public:
    NetworkDiagnosticsLabel(Network* network, QWidget* parent);
    void refresh();

private:
    Network* m_network;
};

} // namespace status_bar_impl
