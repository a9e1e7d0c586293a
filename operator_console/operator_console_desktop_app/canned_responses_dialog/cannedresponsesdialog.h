#pragma once

#include <QDialog>

class ViewContext;

/// The profile's canned responses window, a window of its own; the widget
/// given only selects the palette.
class CannedResponsesDialog : public QDialog
{
    Q_OBJECT

public:
    CannedResponsesDialog(ViewContext* viewContext, QWidget* paletteSource);

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();
};
