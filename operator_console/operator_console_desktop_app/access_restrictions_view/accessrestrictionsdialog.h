#pragma once

#include <QDialog>

class ViewContext;

/// The profile's blocked IP addresses window, a window of its own.
class AccessRestrictionsDialog : public QDialog
{
public:
    AccessRestrictionsDialog(ViewContext* viewContext, QWidget* paletteSource);

    ViewContext* viewContext; // Not owned.
};
