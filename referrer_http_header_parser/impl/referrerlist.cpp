#include "referrerlist.h"

#include <vector>

namespace referrer_http_header_parser_impl {

const ReferrerList& ReferrerList::instance()
{
    static const ReferrerList instance;
    return instance;
}

ReferrerList::ReferrerList()
{
    initReferrerInfoList();
    initExcludeList();
}

void ReferrerList::add(const QString& name, const QString& displayName, const QString& domainRegExp, const QString& params,
    ReferrerHttpHeader::ReferrerType type)
{
    m_referrerInfoList.append(ReferrerInfo(name, displayName, domainRegExp, params, type));
}

void ReferrerList::initExcludeList()
{
    // The search engine's own sign-in and history pages carry the visitor's
    // query in their URL without the visitor having searched for the site.
    m_excludeList = {
        QStringLiteral("^(www\\.)?google\\.\\S+/servicelogin(/)?$"),
        QStringLiteral("^(www\\.)?google\\.\\S+/history/find(/)?$"),
    };
}

bool ReferrerList::isInExcludeList(const QString& key) const
{
    for (const QString& pattern : m_excludeList) {
        if (key.contains(pattern, Qt::CaseInsensitive))
            return true;
        QRegExp regExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
        if (regExp.indexIn(key) == 0)
            return true;
    }
    return false;
}

const ReferrerInfo* ReferrerList::findByDomain(const QString& key) const
{
    if (isInExcludeList(key))
        return nullptr;

    // QRegExp keeps the state of its last match inside the object, so each
    // thread matches on its own copies of the compiled patterns; the copies
    // share the compiled engines and are made once per thread.
    thread_local const ReferrerList* patternsOwner = nullptr;
    thread_local std::vector<QRegExp> patterns;
    if (patternsOwner != this) {
        patterns.clear();
        patterns.reserve(size_t(m_referrerInfoList.size()));
        for (const ReferrerInfo& info : m_referrerInfoList)
            patterns.push_back(info.domainRegExp());
        patternsOwner = this;
    }
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QString& requiredText = m_referrerInfoList[qsizetype(i)].requiredText();
        if (!requiredText.isEmpty() && !key.contains(requiredText))
            continue;
        if (patterns[i].indexIn(key) != -1)
            return &m_referrerInfoList[qsizetype(i)];
    }
    return nullptr;
}

} // namespace referrer_http_header_parser_impl
