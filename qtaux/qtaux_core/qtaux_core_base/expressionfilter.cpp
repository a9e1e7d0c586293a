/*
 * Narrows a list of expressions to those that can match a text, by searching for fixed texts that
 * their matches must contain. PatternReader derives these texts from a pattern as sets: one text
 * of each set has to occur. add() registers the first set under the expression's index and build()
 * the remaining ones under tags after the last index, so build() has to follow the last add().
 * candidates() then searches the text once and combines the tags found into one bit per
 * expression. Where a pattern cannot be read, the expression simply stays a candidate for every
 * text.
 */
#include "qtaux_core_base/expressionfilter.h"

#include <QVarLengthArray>
#include <QtAlgorithms>

#include <algorithm>
#include <limits>

namespace {

// Each set holds at least one text that every match contains; all sets hold.
using Requirement = QList<QStringList>;

qsizetype shortestLength(const QStringList& texts)
{
    qsizetype shortest = std::numeric_limits<qsizetype>::max();
    for (const QString& text : texts)
        shortest = std::min(shortest, text.size());
    return shortest;
}

// A longer shortest text rules out more texts; then fewer alternatives.
bool isMoreTelling(const QStringList& a, const QStringList& b)
{
    const qsizetype aLength = shortestLength(a);
    const qsizetype bLength = shortestLength(b);
    if (aLength != bLength)
        return aLength > bLength;
    return a.size() < b.size();
}

// Sorting the texts within a set makes equal sets compare equal, so that unique() can drop equal
// neighbours. The most telling set comes first, which alternation() and add() rely on when they
// take the first one.
void normalise(Requirement& requirement)
{
    for (QStringList& set : requirement) {
        set.removeDuplicates();
        std::sort(set.begin(), set.end());
    }
    std::stable_sort(requirement.begin(), requirement.end(), isMoreTelling);
    requirement.erase(std::unique(requirement.begin(), requirement.end()), requirement.end());
}

// Reads alternatives, groups, classes, escapes and quantifiers; gives up on
// anything else.
class PatternReader
{
public:
    explicit PatternReader(QStringView pattern)
        : m_pattern(pattern)
    { }

    // An empty result means that nothing is known, never that nothing matches. Text left over,
    // such as after an unmatched ")", counts as a failure too, and whatever was gathered before a
    // failure is discarded.
    Requirement read()
    {
        Requirement requirement = alternation();
        if (m_failed || m_position != m_pattern.size())
            return {};
        return requirement;
    }

private:
    bool atEnd() const { return m_position >= m_pattern.size(); }
    // Past the end this gives 0, which equals none of the syntax characters, so callers can
    // compare without a bounds check.
    char16_t peek(qsizetype ahead = 0) const
    {
        return m_position + ahead < m_pattern.size() ? m_pattern.at(m_position + ahead).unicode() : char16_t(0);
    }

    Requirement alternation()
    {
        QList<Requirement> branches;
        for (;;) {
            branches.append(sequence());
            if (m_failed || atEnd() || peek() != u'|')
                break;
            ++m_position;
        }
        if (branches.size() == 1)
            return branches.first();
        // One branch matches, so for every choice of one set from each branch
        // the union of the chosen sets holds; past a few choices, only the most
        // telling set of each branch is taken.
        constexpr qsizetype MaxChoices = 16;
        qsizetype choices = 1;
        for (const Requirement& branch : std::as_const(branches)) {
            // A branch without any required text can match alone, so the alternation as a whole
            // requires nothing.
            if (branch.isEmpty())
                return {};
            // Capped one above the limit at each step, so the product cannot overflow however many
            // branches there are.
            choices = std::min(choices * branch.size(), MaxChoices + 1);
        }
        // Starts from one empty set, because combining with no set at all would yield nothing. For
        // ab|cd it grows to the set ab, then to the set ab, cd.
        Requirement requirement { QStringList() };
        for (const Requirement& branch : std::as_const(branches)) {
            Requirement combined;
            for (const QStringList& chosen : std::as_const(requirement)) {
                for (const QStringList& set : choices <= MaxChoices ? branch : Requirement { branch.first() })
                    combined.append(chosen + set);
            }
            requirement = combined;
        }
        normalise(requirement);
        return requirement;
    }

    // The smallest number of repeats the quantifier at the position allows
    // (consumed with a lazy or possessive mark); 1 and false without one.
    int quantifier(bool* present)
    {
        *present = true;
        int minimum = 1;
        const char16_t c = peek();
        if (c == u'?' || c == u'*') {
            minimum = 0;
            ++m_position;
        } else if (c == u'+') {
            ++m_position;
        } else if (c == u'{') {
            const auto isDigit = [this](qsizetype at) {
                return at < m_pattern.size() && m_pattern.at(at).unicode() >= u'0' && m_pattern.at(at).unicode() <= u'9';
            };
            qsizetype end = m_position + 1;
            int count = 0;
            bool digits = false;
            while (isDigit(end)) {
                // Callers only ask whether the minimum is zero, so capping the count loses nothing
                // and prevents an overflow.
                count = std::min(count * 10 + (m_pattern.at(end).unicode() - u'0'), 1000);
                digits = true;
                ++end;
            }
            if (digits && end < m_pattern.size() && m_pattern.at(end) == u',') {
                ++end;
                while (isDigit(end))
                    ++end;
            }
            if (!digits || end >= m_pattern.size() || m_pattern.at(end) != u'}') {
                *present = false; // A "{" that starts no quantifier stands for itself.
                return 1;
            }
            m_position = end + 1;
            minimum = count;
        } else {
            *present = false;
            return 1;
        }
        if (peek() == u'?' || peek() == u'+')
            ++m_position;
        return minimum;
    }

    // Called behind the opening "[", it moves behind the closing "]". False, for a class that does
    // not end or holds a form such as [:alpha:], makes the whole reading fail.
    bool skipClass()
    {
        if (peek() == u'^')
            ++m_position;
        // A "]" in first place belongs to the class and does not close it.
        if (peek() == u']')
            ++m_position;
        while (!atEnd()) {
            const char16_t c = peek();
            if (c == u'\\') {
                m_position += 2;
            } else if (c == u'[' && peek(1) == u':') {
                return false;
            } else {
                ++m_position;
                if (c == u']')
                    return true;
            }
        }
        return false;
    }

    // Reads up to "|", ")" or the end and leaves that character to the caller. Neighbouring
    // literal characters collect in run, and each interruption turns the run into a set of its
    // own: foo(bar|quux)z+ gives the sets foo, then bar, quux, then z.
    Requirement sequence()
    {
        Requirement requirement;
        QString run;
        const auto flush = [&] {
            if (!run.isEmpty())
                requirement.append(QStringList { run });
            run.clear();
        };
        bool quantified = false;
        while (!atEnd() && !m_failed) {
            const char16_t c = peek();
            if (c == u'|' || c == u')')
                break;
            ++m_position;
            if (c == u'(') {
                flush();
                if (peek() == u'?') {
                    // Only (?: is a plain group. The text in a negative look-ahead, for one, must
                    // not occur, so reading it as required would rule out real matches.
                    if (peek(1) != u':') {
                        m_failed = true;
                        break;
                    }
                    m_position += 2;
                }
                const Requirement inner = alternation();
                if (m_failed || atEnd() || peek() != u')') {
                    m_failed = true;
                    break;
                }
                ++m_position;
                // A group that may be absent, as in (ab)?, requires nothing; one that occurs at
                // least once passes on all its sets.
                if (quantifier(&quantified) >= 1)
                    requirement += inner;
                continue;
            }
            if (c == u'[') {
                flush();
                m_failed = !skipClass();
                // Called only to consume the quantifier, which would otherwise be read as one that
                // has nothing to repeat.
                quantifier(&quantified);
                continue;
            }
            // What stands here in a match is not known as fixed text, so the run is cut: a.b
            // requires a and b, but not ab.
            if (c == u'.' || c == u'^' || c == u'$' || c == u'{') {
                flush();
                quantifier(&quantified);
                continue;
            }
            if (c == u'*' || c == u'+' || c == u'?') {
                m_failed = true;
                break;
            }
            char16_t literal = c;
            if (c == u'\\') {
                if (atEnd()) {
                    m_failed = true;
                    break;
                }
                literal = peek();
                ++m_position;
                if ((literal >= u'a' && literal <= u'z') || (literal >= u'A' && literal <= u'Z') || (literal >= u'0' && literal <= u'9')) {
                    // A character class or a word boundary; anything else
                    // (a back reference, \x, \Q, ...) is not read here.
                    if (!QStringView(u"dDsSwWbB").contains(QChar(literal))) {
                        m_failed = true;
                        break;
                    }
                    flush();
                    quantifier(&quantified);
                    continue;
                }
            }
            const int minimum = quantifier(&quantified);
            // A character that may be absent is left out and cuts the run: colou?r requires colo
            // and r.
            if (minimum == 0 || literal >= 128) {
                flush();
                continue;
            }
            // The first occurrence still adjoins the text before it: ab+c requires ab and c, both
            // found in abbc.
            run.append(QChar(literal));
            // Repeats of the character break the run after it.
            if (quantified)
                flush();
        }
        flush();
        normalise(requirement);
        return requirement;
    }

    QStringView m_pattern;
    qsizetype m_position = 0;
    bool m_failed = false;
};

} // namespace

ExpressionFilter::ExpressionFilter(Qt::CaseSensitivity caseSensitivity)
    : m_search(caseSensitivity)
{ }

void ExpressionFilter::add(QStringView pattern)
{
    const int index = int(m_expressionCount++);
    // The count already includes the new expression, so the words grow in time for its bit.
    m_alwaysTried.resize(size_t(wordCount()), 0);
    m_hasOtherSets.resize(size_t(wordCount()), 0);
    m_otherSets.append(QList<int>());
    const QList<QStringList> sets = requiredLiterals(pattern);
    if (sets.isEmpty()) {
        m_alwaysTried[size_t(index / 64)] |= quint64(1) << (index % 64);
        return;
    }
    for (const QString& literal : sets.first())
        m_search.add(literal, index);
    // These sets wait for build(), since their tags start at the final number of expressions,
    // which is not known yet.
    for (qsizetype i = 1; i < sets.size(); ++i)
        m_pendingOtherSets.emplace_back(index, sets.at(i));
}

void ExpressionFilter::build()
{
    int tag = int(m_expressionCount);
    for (const auto& [index, literals] : m_pendingOtherSets) {
        for (const QString& literal : literals)
            m_search.add(literal, tag);
        // Each set gets one tag shared by its texts, so finding any of them satisfies the set.
        m_otherSets[index].append(tag++);
        m_hasOtherSets[size_t(index / 64)] |= quint64(1) << (index % 64);
    }
    m_pendingOtherSets.clear();
    m_search.build();
}

void ExpressionFilter::candidates(QStringView text, quint64* bits) const
{
    QVarLengthArray<quint64, 32> found(m_search.tagWordCount());
    m_search.search(text, found.data());
    const qsizetype words = wordCount();
    for (qsizetype word = 0; word < words; ++word) {
        quint64 hits = word < found.size() ? found[word] : 0;
        // The last word may also hold tags of other sets, which are no expressions. With 70
        // expressions, word 1 keeps its low 6 bits, for the indexes 64 to 69.
        if ((word + 1) * 64 > m_expressionCount)
            hits &= (quint64(1) << (m_expressionCount - word * 64)) - 1;
        // Only expressions whose first set was found and that have further sets need the closer
        // look.
        quint64 toCheck = hits & m_hasOtherSets[size_t(word)];
        while (toCheck != 0) {
            const int index = int(word * 64 + qCountTrailingZeroBits(toCheck));
            // Clears the lowest set bit, so the loop runs once per expression to check.
            toCheck &= toCheck - 1;
            for (int tag : m_otherSets.at(index)) {
                // One missing set is enough to rule the expression out.
                if (!(found[tag / 64] & (quint64(1) << (tag % 64)))) {
                    hits &= ~(quint64(1) << (index % 64));
                    break;
                }
            }
        }
        // Expressions without required texts have no tag to be found by, so their bits are added
        // here.
        bits[word] = hits | m_alwaysTried[size_t(word)];
    }
}

QList<QStringList> ExpressionFilter::requiredLiterals(QStringView pattern)
{
    return PatternReader(pattern).read();
}
