#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

/// The translation language codes the chat service uses, with their English
/// names. Codes the server sends that are not listed are learned for the rest
/// of the process. One per process, used by every profile; GUI thread only.
class RoomTranslationLanguageCodeRegistry : public QObject
{
    Q_OBJECT

public:
    static RoomTranslationLanguageCodeRegistry* instance();

    /// Exact, case-sensitive.
    bool contains(const QString& code) const;
    /// An unknown, non-empty code is listed under its upper-case form.
    void addEntry(const QString& code);
    /// The first code, in code order, with exactly that name; a null text when none.
    QString languageCode(const QString& displayName) const;
    /// Empty for an unknown code.
    QString displayName(const QString& code) const;
    /// Sorted by UTF-16 code units.
    QStringList allDisplayNames() const;

Q_SIGNALS:
    void availableLanguageCodesChanged();

private:
    RoomTranslationLanguageCodeRegistry();

    QMap<QString, QString> m_displayNamesByCode;
};
