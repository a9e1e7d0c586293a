/*
 * Asks for a place to save an image and writes it there as PNG. A run takes the time, proposes a
 * name and folder from it and the settings, shows the dialog, then writes the file and stores its
 * folder, which the next run proposes. Two function-local slots can replace the clock and the
 * modal run; while they are empty, the real ones serve.
 */
#include "text_message_pane/src/impl/saveimagedialog.h"

#include "text_message_pane/src/impl/msg.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace text_message_pane_impl {

namespace {

SaveImageDialog::Clock& clock()
{
    static SaveImageDialog::Clock clock;
    return clock;
}

SaveImageDialog::DialogRunner& dialogRunner()
{
    static SaveImageDialog::DialogRunner runner;
    return runner;
}

} // namespace

const QString SaveImageDialog::FolderSettingsKey = QStringLiteral("text_message_pane/save_image_absolute_path");

void SaveImageDialog::setClock(const Clock& newClock)
{
    clock() = newClock;
}

void SaveImageDialog::setDialogRunner(const DialogRunner& runner)
{
    dialogRunner() = runner;
}

QString SaveImageDialog::proposedFileName(const QDateTime& localTime)
{
    // Dashes stand in the time too, since a colon is not allowed in Windows file names: 5 March
    // 2024, 14:07:09 gives "image-05-03-2024 14-07-09.png" on an English system.
    return QStringLiteral("image-") + QLocale::system().toString(localTime, QStringLiteral("dd-MM-yyyy hh-mm-ss")) + QStringLiteral(".png");
}

QString SaveImageDialog::proposedFolder()
{
    const QString stored = QSettings().value(FolderSettingsKey).toString();
    // A stored folder that was since removed or replaced by a file is passed over.
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void SaveImageDialog::run(const QImage& image)
{
    const QDateTime now = clock() ? clock()() : QDateTime::currentDateTime();
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setWindowTitle(Msg::save_image_as());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setFilter(QDir::AllEntries | QDir::Writable | QDir::AllDirs | QDir::NoDotAndDotDot);
    dialog.setDirectory(proposedFolder());
    dialog.selectFile(proposedFileName(now));
    dialog.setDefaultSuffix(QStringLiteral(".png"));
    dialog.setMimeTypeFilters({ QStringLiteral("image/png") });
    const bool accepted = dialogRunner() ? dialogRunner()(&dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Stored only after a successful write, so a cancelled or failed save leaves the proposed
    // folder as it was.
    if (image.save(&file, "PNG"))
        QSettings().setValue(FolderSettingsKey, QFileInfo(path).absolutePath());
}

} // namespace text_message_pane_impl
