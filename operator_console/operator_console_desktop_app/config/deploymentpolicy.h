#pragma once

#include <QString>

/// What the deployment checks need from outside: the folders to look at, the
/// user's eyes and the way out. The console uses the system's; tests hand in
/// their own.
class DeploymentEnvironment
{
public:
    virtual ~DeploymentEnvironment();

    virtual QString resourcesDirPath() const;
    virtual QString systemTempDirPath() const;
    /// A modal warning box over the active window, with one OK button.
    virtual void showWarning(const QString& title, const QString& text);
    /// A modal critical box without a parent, with one OK button.
    virtual void showCritical(const QString& title, const QString& text);
    virtual void exitProcess(int exitCode);
};

/// Where the console's notification sounds lie, and the console's own
/// temporary folder, made when missing. A missing sound folder is told to the
/// user once; a temporary folder that cannot be made ends the process.
class DeploymentPolicy
{
public:
    static constexpr const char* TempDirNamePrefix = "TalvoraConsole-";

    /// Built on first use (the first time a sound's path is needed).
    static DeploymentPolicy* globalInstance();
    /// For tests, before the first globalInstance(); not owned.
    static void setGlobalEnvironment(DeploymentEnvironment* environment);

    explicit DeploymentPolicy(DeploymentEnvironment* environment);

    const QString& soundDirPath() const { return m_soundDirPath; }
    const QString& tempDirPath() const { return m_tempDirPath; }

    /// Makes `path` a folder of this user's only (mode 0700), or checks that
    /// the folder there is one: a folder of another owner, or a link, is
    /// refused, so nobody else can read or plant the console's files.
    static bool ensurePrivateDir(const QString& path);

private:
    void defineSoundDirPath();
    void ensureOrCreateTempDir();

    DeploymentEnvironment* m_environment; // Not owned.
    QString m_soundDirPath;
    QString m_tempDirPath;
};
