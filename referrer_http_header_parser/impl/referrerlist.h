#pragma once

#include "referrerinfo.h"

#include "qtaux_core_base/expressionfilter.h"

#include <QHash>
#include <QList>
#include <QRegExp>
#include <QString>

#include <memory>
#include <vector>

namespace referrer_http_header_parser_impl {

/// The referrer rule table: built once, then only read.
class ReferrerList
{
public:
    /// Built on first use under thread-safe one-time initialisation; callers
    /// that come while another thread builds it wait for it.
    static const ReferrerList& instance();

    ReferrerList(const ReferrerList&) = delete;
    ReferrerList& operator=(const ReferrerList&) = delete;

    /// The first rule, in table order, whose pattern matches anywhere in the
    /// key; null for an excluded key or when none matches. Safe to call from
    /// several threads at once.
    const ReferrerInfo* findByDomain(const QString& key) const;
    bool isInExcludeList(const QString& key) const;
    /// This thread's copy of the rule, which shares no data with the table or
    /// with other threads: results built from it on several threads at once
    /// never write the same reference counts.
    const ReferrerInfo& threadCopyOf(const ReferrerInfo* rule) const;

    const QList<ReferrerInfo>& referrerInfoList() const { return m_referrerInfoList; }
    const QList<QString>& excludeList() const { return m_excludeList; }

private:
    ReferrerList();

    void add(const QString& name, const QString& displayName, const QString& domainRegExp, const QString& params,
        ReferrerHttpHeader::ReferrerType type);
    /// Generated from data/referrer_rules.tsv.
    void initReferrerInfoList();
    void initExcludeList();
    /// Builds m_filter once both lists are complete.
    void indexPatterns();
    /// Keys longer than this are not remembered; the memory of a thread's
    /// lookups is bounded by both limits.
    static constexpr qsizetype MaxRememberedKeyLength = 256;
    static constexpr qsizetype MaxRememberedKeys = 1024;

    /// What one thread keeps of the table, made at its first lookup.
    struct ThreadState
    {
        const ReferrerList* owner = nullptr;
        /// Copies of the compiled patterns, the rules' then the exclude
        /// patterns': QRegExp keeps the state of its last match inside the
        /// object. The copies share the compiled engines.
        std::vector<QRegExp> patterns;
        std::vector<std::unique_ptr<const ReferrerInfo>> ruleCopies; // Made when first asked for.
        /// The rule index (-1: none) found for recent keys: a site's visitors
        /// mostly come from the same few pages.
        QHash<QString, qsizetype> indexByKey;
    };
    ThreadState& thisThread() const;
    qsizetype lookUp(const QString& key, std::vector<QRegExp>& patterns) const;
    bool isExcluded(const QString& key, const quint64* candidates, std::vector<QRegExp>& patterns) const;

    QList<QString> m_excludeList;
    QList<ReferrerInfo> m_referrerInfoList;
    QList<QRegExp> m_excludeRegExps;
    /// The patterns in the order of ThreadState::patterns; a pattern is tried
    /// only on keys that hold its fixed texts.
    ExpressionFilter m_filter;
};

} // namespace referrer_http_header_parser_impl
