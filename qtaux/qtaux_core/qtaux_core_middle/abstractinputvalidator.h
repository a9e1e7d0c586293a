#pragma once

#include "qtaux_core_middle/inputvalidationresult.h"

#include <QObject>
#include <QString>

/// The base of the validators of name fields: checks the length in UTF-16
/// units against fixed limits. Subclasses add their own rules after it.
class AbstractInputValidator : public QObject
{
    Q_OBJECT

public:
    AbstractInputValidator(qint32 minLength, qint32 maxLength, QObject* parent = nullptr);

    /// Both limits pass; the message follows the display language of the moment.
    virtual InputValidationResult validate(const QString& text) const;
    /// "Field must be between 1 and 20 characters long" and its translations.
    virtual QString requirements() const;

    qint32 minLength() const { return m_minLength; }
    qint32 maxLength() const { return m_maxLength; }

private:
    const qint32 m_minLength;
    const qint32 m_maxLength;
};
