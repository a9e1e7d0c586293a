#pragma once

#include "qtaux_core_base/literalsearch.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <vector>

/// Tells, for a list of expressions, which of them can match a text at all:
/// those whose fixed texts all occur in it, found in one pass over the text.
/// A rule table then runs only these expressions, in its own order.
class ExpressionFilter
{
public:
    /// Qt::CaseInsensitive for expressions that match without regard to case
    /// (see LiteralSearch).
    explicit ExpressionFilter(Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    /// Adds the next expression, whose index is the number added before it.
    /// Call build() after the last add().
    void add(QStringView pattern);
    void build();

    qsizetype expressionCount() const { return m_expressionCount; }
    /// How many 64-bit words candidates() fills: one bit per expression.
    qsizetype wordCount() const { return (m_expressionCount + 63) / 64; }
    /// Sets the bit of each expression that may match the text and clears the
    /// others. A cleared bit is certain: that expression matches nowhere in the
    /// text. `bits` holds wordCount() words.
    void candidates(QStringView text, quint64* bits) const;
    /// True for an expression without any fixed text: it is a candidate for
    /// every text.
    bool alwaysCandidate(qsizetype index) const { return m_alwaysTried[size_t(index / 64)] & (quint64(1) << (index % 64)); }

    /// What every match of the expression holds, read from the pattern (the
    /// syntax common to QRegExp and QRegularExpression): each inner list is a
    /// set of fixed texts of which at least one occurs, the most telling set
    /// first. Empty when the pattern allows no such statement or uses a
    /// construct this reading does not know (back references, look-arounds,
    /// inline options, \x and the like). Only ASCII characters are taken: a
    /// fixed text is cut at any other character.
    static QList<QStringList> requiredLiterals(QStringView pattern);

private:
    LiteralSearch m_search;
    qsizetype m_expressionCount = 0;
    // The first set of an expression is tagged with its index, the others with
    // indexes from m_expressionCount on, listed per expression here.
    QList<QList<int>> m_otherSets;
    std::vector<quint64> m_alwaysTried; // Expressions without any fixed text.
    std::vector<quint64> m_hasOtherSets;
    std::vector<std::pair<int, QStringList>> m_pendingOtherSets;
};
