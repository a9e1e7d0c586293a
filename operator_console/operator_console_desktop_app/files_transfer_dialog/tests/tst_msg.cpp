/*
 * Hands one table of text getters to the shared translation check twice: first to create the data
 * rows, then to verify the texts. A getter is checked only while it is listed in that table,
 * because nothing derives the list from the class.
 */
#include "files_transfer_dialog/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The texts of the upload queue, the manager and the window exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first, then runs the test once for each row it
    // added.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // Stores the address of each getter instead of its result, so no text is fixed in one language
    // when the list is built.
    static QList<translation_check::Entry> texts()
    {
        using files_transfer_dialog_impl::Msg;
        return {
            { "queued", &Msg::queued },
            { "sent", &Msg::sent },
            { "failed", &Msg::failed },
            { "terminated", &Msg::terminated },
            { "complited", &Msg::complited },
            { "unknown", &Msg::unknown },
            { "fileNotFound", &Msg::fileNotFound },
            { "fileTooLong", &Msg::fileTooLong },
            { "cannotTransferFile", &Msg::cannotTransferFile },
            { "networkProfileNotReady", &Msg::networkProfileNotReady },
            { "cannotOpenFileForReading", &Msg::cannotOpenFileForReading },
            { "fileTransferError", &Msg::fileTransferError },
            { "fileTransferManager", &Msg::fileTransferManager },
            { "operatorConsole", &Msg::operatorConsole },
            { "openFileLocation", &Msg::openFileLocation },
            { "terminate", &Msg::terminate },
            { "repeat", &Msg::repeat },
            { "terminateAll", &Msg::terminateAll },
            { "remove", &Msg::remove },
            { "room", &Msg::room },
            { "invalidRoom", &Msg::invalidRoom },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
