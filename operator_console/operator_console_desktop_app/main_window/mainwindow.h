#pragma once

#include <QMainWindow>

class ViewContext;

/// The main window of one open profile. It owns the profile's view context
/// and, through it, the model, the connection and the controller.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// A new window without parent for the context; the registry then makes
    /// the window the context's parent.
    static MainWindow* createImpl(ViewContext* viewContext);

    virtual ViewContext* viewContext() const = 0;
    /// Hides the window, signs its profile out and deletes it a little later.
    virtual void startGentleDeletion() = 0;

protected:
    MainWindow()
        : QMainWindow(nullptr)
    { }
};
