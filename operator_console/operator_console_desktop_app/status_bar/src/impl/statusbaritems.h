#pragma once

#include "qtaux_widgets_base/mlabel.h"

#include <QLabel>

class Model;
class ModelEvent;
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

private:
    Model* m_model;
};

/// The base of the counts shown only while signed in.
class SignedInCountLabel : public MLabel
{
public:
    SignedInCountLabel(ViewContext* viewContext, QWidget* parent);
    virtual void refresh() = 0;

protected:
    bool isSignedIn() const;
    /// Shows `caption` and `count`, or hides and clears the label.
    void showCount(bool shown, const QString& caption, qsizetype count);
    void showText(bool shown, const QString& text);
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);
    virtual bool dependsOn(int modelEventType) const = 0;

    Model* m_model;
    Network* m_network;
};

class MyChatsLabel : public SignedInCountLabel
{
public:
    using SignedInCountLabel::SignedInCountLabel;
    void refresh() override;

protected:
    bool dependsOn(int modelEventType) const override;
};

class MonitoredChatsLabel : public SignedInCountLabel
{
public:
    using SignedInCountLabel::SignedInCountLabel;
    void refresh() override;

protected:
    bool dependsOn(int modelEventType) const override;
};

class VisitorsLabel : public SignedInCountLabel
{
public:
    using SignedInCountLabel::SignedInCountLabel;
    void refresh() override;

protected:
    bool dependsOn(int modelEventType) const override;
};

class OnlineOperatorsLabel : public SignedInCountLabel
{
public:
    using SignedInCountLabel::SignedInCountLabel;
    void refresh() override;

protected:
    bool dependsOn(int modelEventType) const override;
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
