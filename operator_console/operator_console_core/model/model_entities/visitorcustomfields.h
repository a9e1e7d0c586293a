#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The fields a company's web site attaches to its visitors, as (key, value)
/// pairs in the server's order. Keys may repeat: every pair is kept.
class VisitorCustomFields : public QList<QPair<QString, QString>>
{
public:
    using QList<QPair<QString, QString>>::append;
    void append(const QString& key, const QString& value);

    /// VisitorCustomFields[key=value, ...]
    QString toString() const;
};
