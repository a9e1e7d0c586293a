/*
 * Turns records of the upload pool into HTTP form posts and writes each outcome back into the pool
 * by transfer id. `startTransferNextFile` picks records and `postFile` sends them; from then on
 * `runningReplies` links the reply to its record. Finished, failed and aborted uploads alike end
 * in `onNetworkReplyFinished`, which removes the link and looks for the next file. The operator's
 * commands therefore only set a status and abort the reply, leaving the rest to that handler.
 */
#include "files_transfer_dialog/src/impl/filestransfermanager.h"

#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/roomdeletedmodelevent.h"
#include "network_core/network.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkreplyreader.h"
#include "qtaux_network/networkutil.h"
#include "view_context/viewcontext.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace files_transfer_dialog_impl {

FilesTransferManager::FilesTransferManager(ViewContext* viewContext, FilesTransferInfoPool* filesTransferInfoPool, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_filesTransferInfoPool(filesTransferInfoPool)
{
    m_viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomDeletedModelEvent }, &FilesTransferManager::onModelEvent);
}

FilesTransferManager::~FilesTransferManager()
{
    // The queue may be gone already: the replies must not report into it.
    const QList<QNetworkReply*> replies = runningReplies.keys();
    // Emptied through a copy of the keys, so a handler that still ran would find no entry and
    // return early.
    runningReplies.clear();
    for (QNetworkReply* reply : replies) {
        // Must come before `abort()`, which makes the reply emit `finished` and would call back
        // into an object being destroyed.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        // Frees the form and the open file too, as they are descendants of the reply.
        reply->deleteLater();
    }
}

// Files over the limit stay in the pool; each upload that ends later calls `startTransferNextFile`
// again and so takes them up.
void FilesTransferManager::onAddFilesToSend(qint64 roomId, const QList<QString>& filePaths, bool deleteFileAfterUpload)
{
    m_filesTransferInfoPool->appendFilesTransferList(roomId, filePaths, deleteFileAfterUpload);
    startTransferNextFile();
}

void FilesTransferManager::startTransferNextFile()
{
    // A loop, not a single start: one call may have two free places to fill, and a record that
    // fails before posting sends no `finished` signal that would bring control back here.
    while (m_filesTransferInfoPool->filesTransferCount() < MaxRunningTransfers) {
        FileTransferInfo* info = m_filesTransferInfoPool->getNextFileToTransfer();
        if (info == nullptr)
            return;
        const QString id = info->fileTransferId;
        if (!checkFileTransferInfoRoom(id)) {
            qCritical() << "Room not existed";
            return;
        }
        // The record is passed over without using up a place, and the next one is tried.
        if (!m_filesTransferInfoPool->checkFileTransferExistsAndSize(id))
            continue;
        // The result is not needed: a failed record already carries its status and error text, and
        // the loop goes on to the next one.
        postFile(info);
    }
}

// Expects a record whose room exists: `startTransferNextFile` checks that just before, which is
// why `room` is used without a null test. Every early exit leaves the record Failed with a text
// for the operator.
bool FilesTransferManager::postFile(FileTransferInfo* info)
{
    // A copy, so that later updates address the record by id and do not depend on `info` staying
    // valid.
    const QString id = info->fileTransferId;
    const Model* model = m_viewContext->model;
    const Room* room = model->roomPool->findRoomByRoomId(info->roomId);
    if (model->m_myUploadPathSegment.isEmpty() || room->uploadPathSegment.isEmpty()) {
        failBeforePosting(id, Msg::cannotTransferFile());
        return false;
    }
    Network* network = m_viewContext->network;
    const QNetworkRequest requestTemplate = network->fileTransferRequestTemplate();
    // An empty address in the template means there is no server to post to yet.
    if (requestTemplate.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        failBeforePosting(id, Msg::networkProfileNotReady());
        return false;
    }
    QNetworkRequest request = createUploadRequest(requestTemplate, model->m_myUploadPathSegment, room->uploadPathSegment, id,
        network->connectionId(), QDateTime::currentMSecsSinceEpoch());
    // Has no parent until `createUploadBody` hands it to the form, so the failure path below must
    // delete it by hand.
    auto* file = new QFile(info->filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        failBeforePosting(id, Msg::cannotOpenFileForReading());
        return false;
    }
    QHttpMultiPart* body = createUploadBody(model->m_myOperatorNickname, info->fileName, file);
    NetworkUtil::setNetworkRequestId(&request);
    // On the console's own exchange, like every request: the form is read
    // from the file as it is sent, and a hostile answer's head is refused at
    // the limit.
    NetworkUtil::limitReplyHeader(&request);
    QNetworkReply* reply = network->networkAccessManager()->post(request, body);
    // The form, and with it the file, stays open while the reply runs.
    body->setParent(reply);
    // Only the outcome counts: the answer is thrown away as it comes, up to a limit.
    (new NetworkReplyReader(reply, MaxAnswerBytes, reply))->setConsumer({});
    // The signal carries no argument, hence the captured reply. Naming `this` as the context lets
    // the destructor cut both connections with one `disconnect`.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onNetworkReplyFinished(reply); });
    connect(reply, &QNetworkReply::uploadProgress, this,
        [this, reply](qint64 bytesSent, qint64 bytesTotal) { onNetworkReplySendProgress(reply, bytesSent, bytesTotal); });
    // Both handlers ignore a reply that is not in this map, so it is entered before control
    // returns to the event loop.
    runningReplies.insert(reply, id);
    m_filesTransferInfoPool->updateTransferStatus(id, FileTransferInfo::Transferring);
    return true;
}

// Sets the status first and the text second. Despite its name it also serves
// `onNetworkReplyFinished`, for uploads that break off after posting.
void FilesTransferManager::failBeforePosting(const QString& fileTransferId, const QString& text)
{
    m_filesTransferInfoPool->updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    m_filesTransferInfoPool->updateErrorString(fileTransferId, text);
}

// Although const, it may change the record through the pool: a missing room sets it Failed.
// Callers must treat false as the end of that transfer and not use the record further.
bool FilesTransferManager::checkFileTransferInfoRoom(const QString& fileTransferId) const
{
    const FileTransferInfo* info = m_filesTransferInfoPool->fileTransferInfo(fileTransferId);
    if (info == nullptr) {
        qCritical() << "FileTransferInfo is null";
        return false;
    }
    if (m_viewContext->model->roomPool->findRoomByRoomId(info->roomId) != nullptr)
        return true;
    m_filesTransferInfoPool->updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    return false;
}

// Also runs for cancelled uploads, because `abort()` emits `finished`; callers of `abort()` must
// expect the map and the pool to have changed when it returns.
void FilesTransferManager::onNetworkReplyFinished(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so it may not be deleted directly here.
    reply->deleteLater();
    if (!runningReplies.contains(reply))
        return;
    // Taken out before the next file is started, so the record no longer counts as running for
    // `runningReplyOf`.
    const QString id = runningReplies.take(reply);
    if (reply->error() == QNetworkReply::NoError) {
        m_filesTransferInfoPool->updateTransferStatus(id, FileTransferInfo::Completed);
    } else if (const FileTransferInfo* info = m_filesTransferInfoPool->fileTransferInfo(id)) {
        // A status set before the abort wins: `onTerminateSend` has stored Terminated and
        // `checkFileTransferInfoRoom` Failed. Without this test the cancellation error would
        // replace them.
        const FileTransferInfo::FileTransferStatus status = info->fileTransferStatus();
        if (status != FileTransferInfo::Failed && status != FileTransferInfo::Terminated)
            failBeforePosting(id, Msg::fileTransferError() + reply->errorString());
    }
    if (!m_abortingForDeletedRoom)
        startTransferNextFile();
}

void FilesTransferManager::onNetworkReplySendProgress(QNetworkReply* reply, qint64 bytesSent, qint64 bytesTotal)
{
    // A report with a zero total would overwrite the real figures. An unknown total, which Qt
    // gives as -1, passes and is shown as 0 percent by `progressInPercents`.
    if (bytesTotal == 0 || !runningReplies.contains(reply))
        return;
    const QString id = runningReplies.value(reply);
    if (!checkFileTransferInfoRoom(id)) {
        // The record or its room has gone during the upload. The abort ends in
        // `onNetworkReplyFinished`, so nothing more may be recorded here.
        reply->abort();
        return;
    }
    m_filesTransferInfoPool->updateBytesSent(id, bytesSent);
    m_filesTransferInfoPool->updateBytesToSend(id, bytesTotal);
}

void FilesTransferManager::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::RoomDeletedModelEvent)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).m_roomId;
    // Collected first and aborted afterwards, because each abort removes an entry from
    // `runningReplies` and would invalidate the iterator.
    QList<QNetworkReply*> doomed;
    for (auto it = runningReplies.cbegin(); it != runningReplies.cend(); ++it) {
        const FileTransferInfo* info = m_filesTransferInfoPool->fileTransferInfo(it.value());
        if (info != nullptr && info->roomId == roomId)
            doomed.append(it.key());
    }
    // A cleared model deletes its rooms one by one, its session first: the
    // places freed here are filled once the other rooms' queued files have had
    // the chance to go with their rooms, instead of failing for want of a session.
    m_abortingForDeletedRoom = true;
    for (QNetworkReply* reply : std::as_const(doomed)) {
        // An earlier abort may have ended this upload as well. The lookup compares only the
        // pointer, so it does not touch a reply that is no longer tracked.
        if (runningReplies.contains(reply))
            reply->abort();
    }
    m_abortingForDeletedRoom = false;
    // Runs on a later turn of the event loop, and not at all if the manager is destroyed before.
    // With nothing aborted no place was freed, so no start is needed.
    if (!doomed.isEmpty())
        QTimer::singleShot(0, this, &FilesTransferManager::startTransferNextFile);
}

// The status must be set before the abort, so that the finish handler sees Terminated and does not
// report an error. A record that is only queued has no reply and just changes status.
void FilesTransferManager::onTerminateSend(const QString& fileTransferId)
{
    m_filesTransferInfoPool->updateTransferStatus(fileTransferId, FileTransferInfo::Terminated);
    if (QNetworkReply* reply = runningReplyOf(fileTransferId))
        reply->abort();
}

// Puts the same record back in the queue under its old id and clears the old error. It starts at
// once if a place is free, otherwise when its turn comes.
void FilesTransferManager::onRepeatTransfer(const QString& fileTransferId)
{
    const FileTransferInfo* info = m_filesTransferInfoPool->fileTransferInfo(fileTransferId);
    // A record on its way already is not sent a second time.
    if (info != nullptr && (info->fileTransferStatus() == FileTransferInfo::Queued || runningReplyOf(fileTransferId) != nullptr))
        return;
    m_filesTransferInfoPool->updateTransferStatus(fileTransferId, FileTransferInfo::Queued);
    m_filesTransferInfoPool->updateErrorString(fileTransferId, QString());
    startTransferNextFile();
}

void FilesTransferManager::onTerminateAllSendFiles()
{
    // A snapshot, since the loop changes the pool. Aborting a running upload can start a queued
    // one: with A and B running and C waiting, ending A may start C, which is then terminated when
    // the loop reaches its id.
    const QList<QString> ids = m_filesTransferInfoPool->fileTransferIds();
    for (const QString& id : ids) {
        const FileTransferInfo* info = m_filesTransferInfoPool->fileTransferInfo(id);
        if (info == nullptr || info->fileTransferStatus() == FileTransferInfo::Failed)
            continue;
        onTerminateSend(id);
    }
}

// The abort comes first, so the finish handler still finds the record and may mark it Failed; the
// removal then discards it. Removing alone would leave the upload running without a record.
void FilesTransferManager::onRemoveTransfer(const QString& fileTransferId)
{
    if (QNetworkReply* reply = runningReplyOf(fileTransferId))
        reply->abort();
    m_filesTransferInfoPool->removeFileTransferInfoById(fileTransferId);
}

// Searches by value, as the map is keyed by reply to suit the signal handlers. The limit on
// running transfers keeps this short.
QNetworkReply* FilesTransferManager::runningReplyOf(const QString& fileTransferId) const
{
    for (auto it = runningReplies.cbegin(); it != runningReplies.cend(); ++it) {
        if (it.value() == fileTransferId)
            return it.key();
    }
    return nullptr;
}

QNetworkRequest FilesTransferManager::createUploadRequest(const QNetworkRequest& requestTemplate, const QString& mySessionKey,
    const QString& roomKey, const QString& fileTransferId, const QString& connectionId, qint64 clientTimestampMs)
{
    QNetworkRequest request(requestTemplate);
    QUrl url = request.url();
    // Path and segments are joined in decoded form and encoded once, so a '%' or '?' within a
    // segment stays part of the path. For example "/up" with "s1" and "r2" gives "/up/s1/r2".
    url.setPath(url.path(QUrl::FullyDecoded) + QLatin1Char('/') + mySessionKey + QLatin1Char('/') + roomKey, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ftid"), fileTransferId);
    query.addQueryItem(QStringLiteral("connectionId"), connectionId);
    query.addQueryItem(QStringLiteral("clientTimestamp"), QString::number(clientTimestampMs));
    // Replaces any query the template's address had.
    url.setQuery(query);
    request.setUrl(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    request.setRawHeader("Cache-Control", "no-cache");
    return request;
}

// The file must already be open for reading. The returned form has no parent, so the caller must
// give it one; `postFile` ties it to the reply.
QHttpMultiPart* FilesTransferManager::createUploadBody(const QString& myNickName, const QString& fileName, QFile* file)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart nickNamePart;
    nickNamePart.setRawHeader("Content-Disposition", "form-data; name=\"nickname\"");
    nickNamePart.setBody(myNickName.toUtf8());
    body->append(nickNamePart);

    QHttpPart filePart;
    filePart.setRawHeader("Content-Type", "application/octet-stream");
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"ft.file-1\"; filename=\"" + encodeFormFileName(fileName) + "\";");
    // Keeps only a pointer and reads during sending, so the file is not loaded into memory but
    // must outlive the transfer. Making the form its parent ensures that.
    filePart.setBodyDevice(file);
    file->setParent(body);
    body->append(filePart);
    return body;
}

// A raw quote would end the filename parameter and a raw line break the header line. For example
// a"b.txt becomes a%22b.txt, while a '%' already in the name is left alone.
QByteArray FilesTransferManager::encodeFormFileName(const QString& fileName)
{
    QByteArray text = fileName.toUtf8();
    text.replace('"', "%22");
    text.replace('\r', "%0D");
    text.replace('\n', "%0A");
    return text;
}

} // namespace files_transfer_dialog_impl
