#pragma once

#include "spell_checker/src/impl/dictionariesfolder.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "credential_store/memorycredentialstore.h"
#include "options_gui_kit/optionswidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace spell_checker_tests {

/// A fresh store with the profile "p", a dictionaries folder holding empty
/// folders of the given names (or no folder at all), and an options widget of
/// the profile shown at a desktop size.
class OptionsPageFixture
{
public:
    /// `folderExists` false: the resources folder has no "lex" folder.
    explicit OptionsPageFixture(const QList<QString>& dictionaryNames, bool folderExists = true)
    {
        QSettings().clear();
        CredentialStore::setGlobal(&m_credentials);
        for (const QString& name : dictionaryNames)
            QDir(m_resources.path()).mkpath(QStringLiteral("lex/") + name);
        if (folderExists)
            QDir(m_resources.path()).mkpath(QStringLiteral("lex"));
        spell_checker_impl::DictionariesFolder::overrideSearchRoots(m_resources.path(), QString());
        config = new ApplicationConfig(nullptr);
        profile = config->getOrCreateProfile(QStringLiteral("p"));
        optionsWidget = new OptionsWidget(profile);
    }
    ~OptionsPageFixture()
    {
        delete optionsWidget.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete config;
        spell_checker_impl::DictionariesFolder::restoreSearchRoots();
        CredentialStore::setGlobal(nullptr);
    }
    OptionsPageFixture(const OptionsPageFixture&) = delete;
    OptionsPageFixture& operator=(const OptionsPageFixture&) = delete;

    /// Shown at 900 by 700 and past the first event-loop turn, which loads the pages.
    void showAndLoad()
    {
        optionsWidget->resize(900, 700);
        optionsWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(optionsWidget));
        QCoreApplication::processEvents();
    }

    ApplicationConfig* config = nullptr; // Owned.
    Profile* profile = nullptr; // Not owned.
    QPointer<OptionsWidget> optionsWidget; // Owned, unless it deleted itself.

private:
    MemoryCredentialStore m_credentials;
    QTemporaryDir m_resources;
};

} // namespace spell_checker_tests
