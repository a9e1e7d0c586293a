#pragma once

#include "referrerinfo.h"

#include <QList>
#include <QString>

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

    const QList<ReferrerInfo>& referrerInfoList() const { return m_referrerInfoList; }
    const QList<QString>& excludeList() const { return m_excludeList; }

private:
    ReferrerList();

    void add(const QString& name, const QString& displayName, const QString& domainRegExp, const QString& params,
        ReferrerHttpHeader::ReferrerType type);
    /// Generated from data/referrer_rules.tsv.
    void initReferrerInfoList();
    void initExcludeList();

    QList<QString> m_excludeList;
    QList<ReferrerInfo> m_referrerInfoList;
};

} // namespace referrer_http_header_parser_impl
