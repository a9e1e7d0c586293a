#pragma once

#include <QWidget>

class Network;
class Profile;

/// A window that shows, live, the inner state of one profile's connection
/// and lets the user force either of its state machines into any state.
/// Only offered in diagnostics mode; its texts are English in every language.
class NetworkDiagnosticsWidget : public QWidget
{
public:
    explicit NetworkDiagnosticsWidget(QWidget* parent)
        : QWidget(parent)
    { }

    static NetworkDiagnosticsWidget* createImpl(Profile* profile, Network* network, QWidget* parent);
};
