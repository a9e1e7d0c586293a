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

    Result install(const Request& request) override;
    bool startDetached(const QString& program) override;

    QList<Request> installs() const;
    QStringList startedPrograms() const;

private:
    mutable QMutex m_mutex; // install() runs off the GUI thread
    Problem m_problem = Problem::None;
    QString m_detail;
    QList<Request> m_installs;
    QStringList m_startedPrograms;
};
