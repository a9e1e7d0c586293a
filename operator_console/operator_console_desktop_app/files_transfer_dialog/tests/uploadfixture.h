#pragma once

#include "chat_server_event_handler/chatservereventhandler.h"
#include "config/loginconfig.h"
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransfermanager.h"
#include "model_core/model.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "test_support/testservice.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

// A profile signed in to the local test service, with a queue and an upload
// manager of its own for each test.
namespace upload_test {

constexpr int SignInTimeoutMs = 20000;

inline TestServiceControl control()
{
    return TestService::shared()->control();
}

/// The view context of a profile signed in as `login` of `company`; null
/// (with a failed check) when that did not happen in time.
inline std::unique_ptr<ViewContext> signIn(const QString& company, const QString& login, const QString& password)
{
    Profile* profile = view_context_test::freshProfile(company + QLatin1Char('-') + login);
    LoginConfig loginConfig = LoginConfig::getFrom(profile);
    loginConfig.setCompanyLogin(company);
    loginConfig.setOperatorLogin(login);
    loginConfig.setOperatorPassword(password);
    loginConfig.saveTo(profile);
    auto context = std::make_unique<ViewContext>(profile, nullptr);
    ViewContext* raw = context.get();
    // What the main window's network event handler does with the server's events.
    QObject::connect(raw->network, &Network::networkEvent, raw, [raw](const NetworkEvent& event) {
        if (event.type.value() == NetworkEventType::ChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            raw->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        }
    });
    raw->network->connectToChatServer();
    if (!QTest::qWaitFor([raw] { return raw->model->isOperatorConsoleStateLoaded; }, test_time::scaled(SignInTimeoutMs)))
        return nullptr;
    return context;
}

/// Whether this process holds the file open.
inline bool isOpenHere(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    QDirIterator descriptors(QStringLiteral("/proc/self/fd"), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (descriptors.hasNext()) {
        if (QFile::symLinkTarget(descriptors.next()) == target)
            return true;
    }
    return false;
}

/// A queue and a manager as the window makes them.
struct Uploader
{
    explicit Uploader(ViewContext* context)
        : pool(new files_transfer_dialog_impl::FilesTransferInfoPool(context->model, nullptr))
        , manager(new files_transfer_dialog_impl::FilesTransferManager(context, pool.get(), nullptr))
    { }

    files_transfer_dialog_impl::FileTransferInfo* find(const QString& path) const
    {
        for (const QString& id : pool->fileTransferIds()) {
            if (pool->fileTransferInfo(id)->filePath == path)
                return pool->fileTransferInfo(id);
        }
        return nullptr;
    }

    QString statusOf(const QString& path) const
    {
        const files_transfer_dialog_impl::FileTransferInfo* info = find(path);
        return info ? info->currentStatusString() : QStringLiteral("(gone)");
    }

    std::unique_ptr<files_transfer_dialog_impl::FilesTransferInfoPool> pool;
    std::unique_ptr<files_transfer_dialog_impl::FilesTransferManager> manager;
};

} // namespace upload_test
