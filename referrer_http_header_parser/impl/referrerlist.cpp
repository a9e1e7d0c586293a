/*
 * Decides which rule, if any, a referrer key belongs to. Construction fills the rules and the
 * exclude patterns, then puts both into one filter. A lookup first asks the thread's memory of
 * recent keys; failing that, the filter narrows the patterns, exclusion is checked and the
 * remaining rules are tried in order. Since a match writes into its QRegExp, matching runs on
 * copies in thread-local state and needs no lock.
 */
#include "referrerlist.h"

#include <QVarLengthArray>
#include <QtAlgorithms>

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
    indexPatterns();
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

void ReferrerList::indexPatterns()
{
    // The order of adding sets the bit numbers: rules first, then exclude patterns. With 70 rules,
    // the second exclude pattern is number 71. thisThread() must copy the patterns in the same
    // order.
    for (const ReferrerInfo& info : std::as_const(m_referrerInfoList))
        m_filter.add(info.domainRegExp().pattern());
    for (const QString& pattern : std::as_const(m_excludeList)) {
        // Matching is case-sensitive, so these lower-case patterns count on a key that is already
        // lower-case.
        m_excludeRegExps.append(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
        // Compiled here, on the building thread, like the rules' patterns.
        m_excludeRegExps.last().isValid();
        m_filter.add(pattern);
    }
    m_filter.build();
}

ReferrerList::ThreadState& ReferrerList::thisThread() const
{
    thread_local ThreadState state;
    // True on a thread's first call, or if its state was made for another table. The owner is set
    // last, so a state whose filling was cut short by an exception is built again.
    if (state.owner != this) {
        state = ThreadState();
        state.patterns.reserve(size_t(m_referrerInfoList.size() + m_excludeRegExps.size()));
        for (const ReferrerInfo& info : m_referrerInfoList)
            state.patterns.push_back(info.domainRegExp());
        for (const QRegExp& regExp : m_excludeRegExps)
            state.patterns.push_back(regExp);
        state.ruleCopies.resize(size_t(m_referrerInfoList.size()));
        state.owner = this;
    }
    return state;
}

const ReferrerInfo& ReferrerList::threadCopyOf(const ReferrerInfo* rule) const
{
    // The rule must point into m_referrerInfoList, as the results of findByDomain() do, because
    // its distance from the start is the index. The returned reference lives as long as the
    // thread's state.
    std::unique_ptr<const ReferrerInfo>& copy = thisThread().ruleCopies[size_t(rule - m_referrerInfoList.constData())];
    if (!copy)
        copy = std::make_unique<const ReferrerInfo>(rule->unsharedCopy());
    return *copy;
}

bool ReferrerList::isExcluded(const QString& key, const quint64* candidates, std::vector<QRegExp>& patterns) const
{
    for (qsizetype i = 0; i < m_excludeList.size(); ++i) {
        if (key.contains(m_excludeList.at(i), Qt::CaseInsensitive))
            return true;
        // Exclude patterns are numbered after the rules; number 70 is bit 6 of word 1.
        const size_t index = size_t(m_referrerInfoList.size() + i);
        if ((candidates[index / 64] & (quint64(1) << (index % 64))) && patterns[index].indexIn(key) == 0)
            return true;
    }
    return false;
}

bool ReferrerList::isInExcludeList(const QString& key) const
{
    QVarLengthArray<quint64, 16> candidates(m_filter.wordCount());
    m_filter.candidates(key, candidates.data());
    return isExcluded(key, candidates.constData(), thisThread().patterns);
}

const ReferrerInfo* ReferrerList::findByDomain(const QString& key) const
{
    ThreadState& state = thisThread();
    qsizetype index;
    if (const auto remembered = state.indexByKey.constFind(key); remembered != state.indexByKey.constEnd()) {
        index = remembered.value();
    } else {
        index = lookUp(key, state.patterns);
        // A miss (-1) is remembered too, so unknown sites are not searched again. Longer keys are
        // looked up each time, and a full table is emptied as a whole.
        if (key.size() <= MaxRememberedKeyLength) {
            if (state.indexByKey.size() >= MaxRememberedKeys)
                state.indexByKey.clear();
            state.indexByKey.insert(key, index);
        }
    }
    return index < 0 ? nullptr : &m_referrerInfoList[index];
}

qsizetype ReferrerList::lookUp(const QString& key, std::vector<QRegExp>& patterns) const
{
    QVarLengthArray<quint64, 16> candidates(m_filter.wordCount());
    m_filter.candidates(key, candidates.data());
    // Exclusion comes first, so an excluded key gets no rule even if one would match.
    if (isExcluded(key, candidates.constData(), patterns))
        return -1;

    // The candidates in table order: the first whose pattern matches wins.
    const qsizetype ruleCount = m_referrerInfoList.size();
    for (qsizetype word = 0; word * 64 < ruleCount; ++word) {
        quint64 rules = candidates[word];
        // The last word may also hold bits of exclude patterns, which are not rule indexes. With
        // 70 rules, word 1 keeps its lowest 6 bits. A count that fills the word skips the mask,
        // which avoids an undefined shift by 64.
        if ((word + 1) * 64 > ruleCount)
            rules &= (quint64(1) << (ruleCount - word * 64)) - 1;
        while (rules != 0) {
            const qsizetype index = word * 64 + qCountTrailingZeroBits(rules);
            // Clears the lowest set bit, the one just taken: binary 1100 becomes 1000. Going from
            // the lowest bit up keeps table order.
            rules &= rules - 1;
            if (patterns[size_t(index)].indexIn(key) != -1)
                return index;
        }
    }
    return -1;
}

} // namespace referrer_http_header_parser_impl
