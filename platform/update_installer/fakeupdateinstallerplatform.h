#pragma once

#include "update_installer/updateinstallerplatform.h"

#include <QList>
#include <QMutex>
#include <QStringList>

/// An installer for tests: records what it is asked, installs nothing and
/// starts nothing.
class FakeUpdateInstallerPlatform : public UpdateInstallerPlatform
{
public:
    /// What install() answers; a success names "<installed folder>/../<folder name>".
    void setProblem(Problem problem, const QString& detail = QString());
    /// What replacer() answers (LiveUpdate at first).
    void setReplacer(Replacer replacer);
    /// Whether startDetached() succeeds (true at first).
    void setStartSucceeds(bool succeeds);

    Replacer replacer(const QString& installedFolder, const QString& executableName, QString* detail) override;
    Result install(const Request& request) override;
    bool startDetached(const QString& program) override;
    bool makeCurrent(const Request& request, QString* detail) override;

    QList<Request> installs() const;
    QStringList startedPrograms() const;
    /// The folder names of the consoles made current, in order.
    QStringList madeCurrent() const;

private:
    mutable QMutex m_mutex; // install() runs off the GUI thread
    Problem m_problem = Problem::None;
    QString m_detail;
    Replacer m_replacer = Replacer::LiveUpdate;
    bool m_startSucceeds = true;
    QList<Request> m_installs;
    QStringList m_startedPrograms;
    QStringList m_madeCurrent;
};
