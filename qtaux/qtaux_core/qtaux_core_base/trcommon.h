#pragma once

#include <QString>

/// The shared words that dialogs, menus and tool windows of several components
/// use, in all eleven languages. Each returns a reference valid for the life of
/// the process, in the display language of the moment.
class TrCommon
{
public:
    static const QString& areYouSure();
    static const QString& ok();
    static const QString& cancel();
    static const QString& search();
    static const QString& Default();
    static const QString& open();
    static const QString& close();
    static const QString& closed();
    static const QString& apply();
    static const QString& clear();
    static const QString& cut();
    static const QString& copy();
    static const QString& paste();
    static const QString& save();
    static const QString& dontSave();
    static const QString& options();
    static const QString& send();
    static const QString& insert();
    static const QString& update();
    static const QString& del();
    static const QString& gotIt();
    static const QString& start();
    static const QString& stop();
    static const QString& revert();
    static const QString& selectAll();
    static const QString& undo();
    static const QString& redo();
    static const QString& rename();
    static const QString& profile();
    static const QString& profiles();
    static const QString& create();
    static const QString& undefined();
    static const QString& undock();
};
