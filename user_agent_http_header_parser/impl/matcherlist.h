#pragma once

#include "user_agent_http_header_parser/impl/matcher.h"

#include <QHash>
#include <QList>
#include <QString>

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
        for (T const* matcher : m_matchers) {
            if (matcher->isMatch(userAgent))
                return matcher;
        }
        return nullValue();
    }

    T const* findByName(QString const& name) const { return m_nameIndex.value(MatcherKey<T>::of(name), nullValue()); }

    static T const* nullValue()
    {
        static T const nullMatcher;
        return &nullMatcher;
    }

    QList<T const*> const& matchers() const { return m_matchers; }

private:
    QList<T const*> m_matchers;
    QHash<QString, T const*> m_nameIndex;
};

class BrowserMatcherList : public MatcherList<BrowserMatcher>
{
public:
    BrowserMatcherList();
    BrowserMatcher const* findBrowserMatcher(QString const& userAgent) const;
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
};

} // namespace user_agent_http_header_parser
