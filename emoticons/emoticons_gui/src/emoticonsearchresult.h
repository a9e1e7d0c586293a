#pragma once

#include <QString>
#include <QTextCharFormat>

class Emoticon;

/// An emoticon found in a document: its text (Unicode text, typed sign or the
/// text an emoticon object stands for) at `position`, and the character format
/// that an emoticon object put there would have.
struct EmoticonSearchResult
{
    const Emoticon* emoticon = nullptr;
    int position = 0;
    QString text;
    QTextCharFormat format;
};
