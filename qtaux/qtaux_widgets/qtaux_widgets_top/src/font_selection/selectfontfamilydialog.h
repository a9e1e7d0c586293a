#pragma once

#include <QWidget>

/// A scrollable grid of every installed font family (or the fixed-pitch
/// ones), each written in itself; a click chooses one and closes the dialog.
class SelectFontFamilyDialog : public QWidget
{
    Q_OBJECT

public:
    SelectFontFamilyDialog(bool fixedPitchOnly, QWidget* parent);

Q_SIGNALS:
    void done(const QString& fontFamily);

private Q_SLOTS:
    void onFontFamilyPreviewWidgetClicked(const QString& fontFamily);
};
