#pragma once

#include "user_agent_http_header_parser/impl/matcher.h"

#include "qtaux_core_base/expressionfilter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QtAlgorithms>

#include <memory>

namespace user_agent_http_header_parser {

// The key under which a list indexes its matchers: the name as written, except in
// the robot list, which compares names without regard to case.
template <typename T> struct MatcherKey
{
    static QString of(QString const& name) { return name; }
};

template <> struct MatcherKey<BotMatcher>
{
    static QString of(QString const& name) { return name.toLower(); }
};

/// Matchers in a fixed order, owned by the list. Lookups answer the shared null
/// matcher of T when nothing fits, never a null pointer.
template <typename T> class MatcherList
{
public:
    MatcherList() = default;
    virtual ~MatcherList() { qDeleteAll(m_matchers); }
    MatcherList(MatcherList const&) = delete;
    MatcherList& operator=(MatcherList const&) = delete;

    void append(T const* matcher)
    {
        std::unique_ptr<T const> owned(matcher);
        m_matchers.append(matcher);
        owned.release();
        QString const key = MatcherKey<T>::of(matcher->name());
        if (!m_nameIndex.contains(key))
            m_nameIndex.insert(key, matcher);
    }

    T const* findFirstMatch(QString const& userAgent) const
    {
        if (m_filter.expressionCount() != m_matchers.size()) {
            for (T const* matcher : m_matchers) {
                if (matcher->isMatch(userAgent))
                    return matcher;
            }
            return nullValue();
        }
        // Only matchers whose positive pattern can occur in the text, in list order.
        QVarLengthArray<quint64, 8> candidates(m_filter.wordCount());
        m_filter.candidates(userAgent, candidates.data());
        for (qsizetype word = 0; word < candidates.size(); ++word) {
            for (quint64 bits = candidates[word]; bits != 0; bits &= bits - 1) {
                T const* matcher = m_matchers.at(word * 64 + qCountTrailingZeroBits(bits));
                if (matcher->isMatch(userAgent))
                    return matcher;
            }
        }
        return nullValue();
    }

    T const* findByName(QString const& name) const { return findByKey(MatcherKey<T>::of(name)); }
    // A name already turned into its key.
    T const* findByKey(QString const& key) const { return m_nameIndex.value(key, nullValue()); }

    static T const* nullValue()
    {
        static T const nullMatcher;
        return &nullMatcher;
    }

    QList<T const*> const& matchers() const { return m_matchers; }

protected:
    // Called by a list's constructor after its last append: findFirstMatch then
    // asks only the matchers whose positive pattern's fixed texts are in the text.
    // A list appended to afterwards asks every matcher.
    void indexPatterns()
    {
        m_filter = ExpressionFilter(Qt::CaseInsensitive);
        for (T const* matcher : std::as_const(m_matchers))
            m_filter.add(matcher->positivePattern().pattern());
        m_filter.build();
    }

private:
    QList<T const*> m_matchers;
    QHash<QString, T const*> m_nameIndex;
    ExpressionFilter m_filter { Qt::CaseInsensitive };
};

class BrowserMatcherList : public MatcherList<BrowserMatcher>
{
public:
    BrowserMatcherList();
    BrowserMatcher const* findBrowserMatcher(QString const& userAgent) const;
    // The text without the matches of "Mozilla/5.0|Mozilla/4.0" (any case).
    static QString withoutMozillaMarks(QString const& userAgent);
};

class OsMatcherList : public MatcherList<OsMatcher>
{
public:
    OsMatcherList();
    OsMatcher const* findOsMatcher(QString const& userAgent) const;
};

class BotMatcherList : public MatcherList<BotMatcher>
{
public:
    BotMatcherList();
    BotMatcher const* findBotMatcher(QString const& userAgent) const;

private:
    quint64 m_nameLengths = 0; // Bit n: a name key of n characters (bit 63: of 63 or more).
};

} // namespace user_agent_http_header_parser
