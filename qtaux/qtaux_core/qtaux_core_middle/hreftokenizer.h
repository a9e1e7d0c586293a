#pragma once

#include "qtaux_core_middle/hreftoken.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

/// Cuts chat text (plain, or already holding HTML anchors) into links and
/// the plain text between them.
class HrefTokenizer
{
public:
    HrefTokenizer();

    /// Tokens in ascending order that cover the whole text; links never
    /// overlap. Keeps the text while it runs: one caller at a time.
    QList<HrefToken> tokenize(const QString& text) const;

private:
    QList<HrefToken> findTokens(const QRegularExpression& regExp) const;
    static void removeIntersectingTokens(const QList<HrefToken>& keepers, QList<HrefToken>* candidates);
    QList<HrefToken> makeResultingTokens(const QList<HrefToken>& urls, const QList<HrefToken>& emails) const;

    mutable QString m_text;
    QRegularExpression m_urlStartRegExp;
    QRegularExpression m_emailAddressRegExp;
    QRegularExpression m_htmlLinkRegExp;
    /// Links that already sit inside an anchor are not made links again.
    bool m_skipUrlsInsideHtmlLinks = true;
};
