#pragma once

#include "qtaux_core_base/tr.h"

#include <QList>
#include <QString>
#include <QTest>

// Checks a component's Msg texts: every display language has a text of its
// own, not the English one that a missing translation falls back to.
namespace translation_check {

using Text = const QString& (*)();

struct Entry
{
    const char* key;
    Text text;
    /// Languages whose word reads like the English one on purpose.
    QList<Tr::LanguageId> sameAsEnglish = {};
};

/// The display languages besides English.
inline const QList<Tr::LanguageId>& translations()
{
    static const QList<Tr::LanguageId> languages { Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese };
    return languages;
}

inline QString textIn(Tr::LanguageId language, Text text)
{
    const Tr::LanguageId before = Tr::displayLanguage();
    Tr::setDisplayLanguage(language);
    const QString result = text();
    Tr::setDisplayLanguage(before);
    return result;
}

/// One row per text and translation, with the columns "index" and "language".
inline void addRows(const QList<Entry>& entries)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    for (int i = 0; i < entries.size(); ++i) {
        for (Tr::LanguageId language : translations())
            QTest::addRow("%s/%s", entries.at(i).key, qPrintable(Tr::toLanguageCode(language))) << i << int(language);
    }
}

/// The test function of those rows.
inline void verifyOwnText(const QList<Entry>& entries)
{
    QFETCH(int, index);
    QFETCH(int, language);
    const Entry& entry = entries.at(index);
    const QString english = textIn(Tr::English, entry.text);
    const QString translated = textIn(Tr::LanguageId(language), entry.text);
    QVERIFY(!english.trimmed().isEmpty());
    QVERIFY(!translated.trimmed().isEmpty());
    if (!entry.sameAsEnglish.contains(Tr::LanguageId(language)))
        QVERIFY2(translated != english, "the English text shows: the translation is missing");
}

} // namespace translation_check
