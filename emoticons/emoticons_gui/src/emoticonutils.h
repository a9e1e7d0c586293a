#pragma once

#include "emoticonsearchresult.h"

#include <QList>
#include <QString>
#include <QStringView>

class QPaintDevice;
class QTextCursor;
class QTextDocument;

/// Emoticons inside rich-text documents: each one is an object character drawn
/// inline from the image set, and written out as text again when the document's
/// text is taken.
class EmoticonUtils
{
public:
    /// Lets the document draw emoticon objects for the given device.
    static void prepareDocument(QTextDocument* document, QPaintDevice* device);
    /// Replaces every Unicode emoticon of the document by an object, in one undo step.
    static void substituteAll(QTextDocument* document);
    /// Whether `substituteAll` would find an emoticon in a document of that text.
    static bool hasUnicodeEmoticons(QStringView text);

    /// The selected text with each emoticon object written as its Unicode text;
    /// paragraph breaks become line feeds, other objects are dropped. Null
    /// without a selection.
    static QString extractRecoveredEmoticonsPlainText(const QTextCursor& selection);
    /// As above, but each emoticon object gives back the text it replaced, so a
    /// typed sign comes back as typed.
    static QString extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& selection);

    static QList<EmoticonSearchResult> findUnicodeEmoticons(const QTextCursor& selection);
    /// Typed signs in plain running text (not in links, not across a format change).
    static QList<EmoticonSearchResult> findSymbolicEmoticons(const QTextCursor& selection);
    /// Emoticon objects already in the document.
    static QList<EmoticonSearchResult> findReplacedEmoticons(const QTextCursor& selection);
};
