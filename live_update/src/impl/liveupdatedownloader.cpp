#include "live_update/src/impl/liveupdatedownloader.h"

#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/util.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/datasizeformatter.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networktostringhelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrl>

namespace live_update_impl {

LiveUpdateDownloader::LiveUpdateDownloader(const LiveUpdateConfig& config, const LiveUpdateInfo& liveUpdateInfo,
    const QString& setupFilePath, LoggedNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(config)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_setupFilePath(setupFilePath)
    , m_networkAccessManager(networkAccessManager)
{ }

LiveUpdateDownloader::~LiveUpdateDownloader()
{
    if (m_networkReply)
        m_networkReply->deleteLater();
}

void LiveUpdateDownloader::startDownload()
{
    setDownloadStateMessage(Msg::starting_download_of().arg(OutsideText::withVisibleControls(m_liveUpdateInfo.m_filename)));
    m_setupFile = new QFile(m_setupFilePath, this);
    setDownloadStateMessage(Msg::opening_for_writing().arg(OutsideText::withVisibleControls(m_setupFilePath)));
    // Unbuffered: every chunk reaches the file when it arrives, and a failing
    // write is seen at once instead of at a later flush.
    if (!m_setupFile->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_error = true;
        setDownloadStateMessage(Msg::cannot_open_file_for_writing().arg(OutsideText::withVisibleControls(m_setupFilePath)));
        deleteLater();
        return;
    }
    const qint64 offset = m_setupFile->size();
    if (!m_setupFile->isSequential())
        m_setupFile->seek(offset);
    if (offset > 0)
        setDownloadStateMessage(
            Msg::starting_download_of_from().arg(OutsideText::withVisibleControls(m_liveUpdateInfo.m_filename), QString::number(offset)));
    else
        setDownloadStateMessage(Msg::starting_download_of().arg(OutsideText::withVisibleControls(m_liveUpdateInfo.m_filename)));

    QNetworkRequest request = Util::requestPattern(m_liveUpdateConfig, QStringLiteral("download"));
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("offset"), QString::number(offset), &url);
    request.setUrl(url);
    // No more than the rest of the announced file.
    m_networkReply = Util::get(m_networkAccessManager, request, false, qMax<qint64>(0, m_liveUpdateInfo.m_size - offset));
    // Otherwise a fast connection hands over tens of megabytes per chunk,
    // held in memory and written while the event loop waits.
    m_networkReply->setReadBufferSize(ReadBufferSize);
    connect(m_networkReply, &QNetworkReply::readyRead, this, &LiveUpdateDownloader::onNetworkReplyReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateDownloader::onNetworkReplyFinished);
}

void LiveUpdateDownloader::setDownloadStateMessage(const QString& message)
{
    m_downloadStateMessage = message;
    qDebug().noquote() << message;
    Q_EMIT stateChanged();
}

void LiveUpdateDownloader::emitDownloadProgress()
{
    const qint64 size = setupFileSize();
    const qint64 expected = m_liveUpdateInfo.m_size;
    m_downloadStateMessage = size == expected
        ? Msg::download_complete()
        : Msg::download_to_user_home_dir().arg(DataSizeFormatter::format(size), DataSizeFormatter::format(expected));
    // An announced size of 0 or less gives no share to compute.
    m_downloadProgress = expected > 0 ? int(size * 100 / expected) : 0;
    Q_EMIT stateChanged();
}

void LiveUpdateDownloader::onNetworkReplyReadyRead()
{
    // A reply released after a failure may still deliver what it had buffered.
    if (!m_networkReply || !m_setupFile)
        return;
    const QByteArray data = m_networkReply->readAll();
    // The body of an error status is the service's error page, no part of the file.
    const QVariant status = m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return;
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = m_setupFile->write(data.constData() + written, data.size() - written);
        if (n <= 0) {
            m_error = true;
            setDownloadStateMessage(Msg::cannot_write_data_into_file().arg(OutsideText::withVisibleControls(m_setupFilePath)));
            m_downloadStateMessage.clear();
            m_downloadProgress = 0;
            releaseReplyAndFile();
            return;
        }
        written += n;
    }
    emitDownloadProgress();
}

void LiveUpdateDownloader::onNetworkReplyFinished()
{
    if (!m_networkReply || !m_setupFile)
        return;
    // Whatever the reply still holds belongs to the file before it is judged.
    if (m_networkReply->bytesAvailable() > 0) {
        onNetworkReplyReadyRead();
        if (!m_networkReply || !m_setupFile)
            return;
    }
    const bool failed = m_networkReply->error() != QNetworkReply::NoError || setupFileSize() != m_liveUpdateInfo.m_size;
    if (failed) {
        m_error = true;
        m_downloadStateMessage = Msg::network_or_other_encountered();
        // A failed reply is logged by its manager; a file of another size is not.
        if (m_networkReply->error() != QNetworkReply::NoError)
            LoggedNetworkAccessManager::logFailure(m_networkReply);
        else
            qCritical().noquote() << NetworkToStringHelper::toNetworkErrorString(m_networkReply);
    } else {
        emitDownloadProgress();
    }
    releaseReplyAndFile();
    Q_EMIT stateChanged();
    Q_EMIT done(failed);
    m_downloadStateMessage.clear();
    m_downloadProgress = 0;
}

void LiveUpdateDownloader::releaseReplyAndFile()
{
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        m_networkReply->deleteLater();
        m_networkReply = nullptr;
    }
    delete m_setupFile;
    m_setupFile = nullptr;
}

qint64 LiveUpdateDownloader::setupFileSize() const
{
    return m_setupFile ? m_setupFile->size() : QFileInfo(m_setupFilePath).size();
}

} // namespace live_update_impl
