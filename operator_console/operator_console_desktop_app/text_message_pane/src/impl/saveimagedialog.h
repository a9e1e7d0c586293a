#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QFileDialog;

namespace text_message_pane_impl {

/// "Save image as...": a save dialog that proposes "image-<date and time>.png"
/// in the folder of the last image saved from a transcript (the download
/// folder at first) and writes the image there as PNG. Failures are silent.
class SaveImageDialog
{
public:
    /// The application's settings key of the folder of the last saved image.
    static const QString FolderSettingsKey;

    using Clock = std::function<QDateTime()>;
    /// Shows the prepared dialog modally; true when it was accepted.
    using DialogRunner = std::function<bool(QFileDialog* dialog)>;

    static void run(const QImage& image);

    /// The file name proposed at that local time.
    static QString proposedFileName(const QDateTime& localTime);
    /// The stored folder while it exists, else the user's download folder.
    static QString proposedFolder();

    /// For tests: the local time and the modal run of the dialog; a null one restores the real one.
    static void setClock(const Clock& clock);
    static void setDialogRunner(const DialogRunner& runner);
};

} // namespace text_message_pane_impl
