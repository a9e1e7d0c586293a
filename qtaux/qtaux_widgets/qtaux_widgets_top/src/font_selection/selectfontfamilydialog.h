#pragma once

#include <QWidget>

/// A scrollable grid of every installed font family (or the fixed-pitch
/// ones), each named and shown in a sample; a click chooses one and closes
/// the dialog.
class SelectFontFamilyDialog : public QWidget
{
    Q_OBJECT

public:
    SelectFontFamilyDialog(bool fixedPitchOnly, QWidget* parent);

    /// The families a user chooses from, in the font database's order: by
    /// name only, without the foundry the database adds to a name that
    /// several foundries make ("C059 [UKWN]"), each once, without the
    /// families the system keeps for itself, and without a generic name
    /// ("Monospace") that stands for a family of the list.
    static QStringList families(bool fixedPitchOnly);

Q_SIGNALS:
    void done(const QString& fontFamily);

private Q_SLOTS:
    void onFontFamilyPreviewWidgetClicked(const QString& fontFamily);
};
