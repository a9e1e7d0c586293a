/*
 * Answers resolution queries from a live read of the primary screen on the GUI thread, and from a
 * mutex-guarded copy on other threads, which get defaults until a capture has stored something.
 */
#include "qtaux_gui/screendpiinfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QThread>

#include <optional>

namespace {

QMutex capturedMutex;
std::optional<DpiInfo> captured; // Guarded by capturedMutex.

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

std::optional<DpiInfo> primaryScreen()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return DpiInfo(int(screen->logicalDotsPerInchX()), int(screen->logicalDotsPerInchY()), double(int(screen->devicePixelRatio())));
}

} // namespace

void ScreenDpiInfo::capture()
{
    if (!onGuiThread())
        return;
    const std::optional<DpiInfo> metrics = primaryScreen();
    // The screen is read before locking, so the mutex covers just the assignment. A capture that
    // finds no screen clears the earlier value.
    QMutexLocker locker(&capturedMutex);
    captured = metrics;
}

DpiInfo ScreenDpiInfo::current()
{
    if (onGuiThread())
        return primaryScreen().value_or(DpiInfo());
    QMutexLocker locker(&capturedMutex);
    return captured.value_or(DpiInfo());
}
