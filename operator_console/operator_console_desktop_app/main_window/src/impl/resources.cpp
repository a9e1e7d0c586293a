/*
 * Loads the main window's images and installs Qt's own translation, all in the constructor of one
 * shared instance. The first call of global() runs it: resources are registered first, then the
 * icons are loaded from them, then the display language picks a translation file. Later calls
 * return the same object, so a changed language has no effect here until the next start.
 */
#include "main_window/src/impl/resources.h"

#include "config/commonconfig.h"
#include "config/config.h"
#include "qtaux_core_base/tr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMainWindowResources()
{
    // Resources linked in from a static library need this explicit call, or their paths may not be
    // found at run time.
    Q_INIT_RESOURCE(main_window);
    Q_INIT_RESOURCE(main_window_qt_translations);
}

namespace main_window_impl {

// The function's static is built once, even with several threads calling. The first call should
// come after the QCoreApplication is created, since a translator cannot be installed without one.
const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

QString Resources::qtTranslationPath(int languageId)
{
    switch (languageId) {
    case Tr::German:
        return QStringLiteral(":/main_window/qtbase_de.qm");
    case Tr::Russian:
        return QStringLiteral(":/main_window/qtbase_ru.qm");
    case Tr::Chinese:
        return QStringLiteral(":/main_window/qtbase_zh_CN.qm");
    default:
        return QString();
    }
}

Resources::Resources()
{
    // Must come before the loads below, whose ":/main_window/" paths lie in the registered
    // resources.
    initMainWindowResources();
    aboutDialogHeader.load(QStringLiteral(":/main_window/about-dialog-header.svg"));
    mainWindowIcon.load(QStringLiteral(":/main_window/main-window-icon.svg"));

    // Kept for the life of the process: Qt's dialogs and editing menus follow
    // the language of the first window.
    const QString path = qtTranslationPath(CommonConfig::getFrom(Config::global()).m_displayLanguage);
    // A language without a file, such as French, yields an empty path and ends here, leaving Qt's
    // texts untranslated.
    if (path.isEmpty() || !QFile::exists(path))
        return;
    // Installing does not pass ownership to Qt, and the translator must stay alive while
    // installed, so it is deleted only if loading fails.
    auto* translator = new QTranslator();
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace main_window_impl
