/*
 * Declares the tray icon as callers see it, with a factory hiding its implementation.
 */
#pragma once

#include <QSystemTrayIcon>

class ViewContext;

/// The profile's tray icon.
class SystemTrayIcon : public QSystemTrayIcon
{
public:
    static SystemTrayIcon* createImpl(ViewContext* viewContext, QObject* parent);

protected:
    using QSystemTrayIcon::QSystemTrayIcon;
};
