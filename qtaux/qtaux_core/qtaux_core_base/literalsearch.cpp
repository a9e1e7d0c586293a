/*
 * Compiles a set of ASCII literals into a state table and runs texts through it, one table lookup
 * per character. The calls go add(), then build(), then search(). build() gives the characters
 * that occur in literals small class numbers, grows a trie over those classes, completes it with
 * failure links and packs it into 16-bit steps. search() only reads the finished tables and keeps
 * its state in local variables.
 */
#include "qtaux_core_base/literalsearch.h"

#include <algorithm>
#include <deque>

namespace {

constexpr char16_t KelvinSign = 0x212A;
constexpr char16_t LongS = 0x017F;

char16_t foldedAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

LiteralSearch::LiteralSearch(Qt::CaseSensitivity caseSensitivity)
    : m_caseSensitivity(caseSensitivity)
{ }

void LiteralSearch::add(QStringView literal, int tag)
{
    Q_ASSERT(!literal.isEmpty() && tag >= 0);
    QString text = literal.toString();
    if (m_caseSensitivity == Qt::CaseInsensitive) {
        // Stored in lower case, so build() sees one spelling of a letter.
        for (QChar& c : text)
            c = QChar(foldedAscii(c.unicode()));
    }
    m_literals.append({ text, tag });
}

int LiteralSearch::classOfFolded(char16_t c) const
{
    if (c == KelvinSign)
        return m_classOfAscii[u'k'];
    if (c == LongS)
        return m_classOfAscii[u's'];
    return 0;
}

void LiteralSearch::build()
{
    int largestTag = -1;
    for (const auto& [text, tag] : std::as_const(m_literals)) {
        largestTag = std::max(largestTag, tag);
        for (QChar c : text) {
            Q_ASSERT(c.unicode() < 128);
            // Numbers start at 1, as 0 is the class of characters foreign to all literals; 128
            // ASCII characters at most still fit the unsigned char.
            if (m_classOfAscii[c.unicode()] == 0)
                m_classOfAscii[c.unicode()] = static_cast<unsigned char>(m_classCount++);
        }
    }
    if (m_caseSensitivity == Qt::CaseInsensitive) {
        // Both cases share a class, so search() needs no folding of ASCII letters.
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            m_classOfAscii[c] = m_classOfAscii[foldedAscii(c)];
    }
    // Rounds up to whole words: largest tag 63 gives 1, 64 gives 2, and no literal at all gives 0.
    m_tagWordCount = (largestTag + 64) / 64;

    // The trie; -1 marks a missing edge until the failure links fill it.
    m_next.assign(size_t(m_classCount), -1);
    std::vector<std::vector<int>> tagsOf(1);
    for (const auto& [text, tag] : std::as_const(m_literals)) {
        int state = 0;
        for (QChar c : text) {
            int& next = m_next[size_t(state * m_classCount + classOf(c.unicode()))];
            if (next < 0) {
                // A state's number is its index in tagsOf, so a row of m_next must be added along
                // with it.
                next = int(tagsOf.size());
                tagsOf.emplace_back();
                m_next.resize(m_next.size() + size_t(m_classCount), -1);
            }
            // Read afresh, because the resize() may have moved the table and left `next` dangling.
            state = m_next[size_t(state * m_classCount + classOf(c.unicode()))];
        }
        tagsOf[size_t(state)].push_back(tag);
    }

    // Breadth first, so that a state's failure state is complete before it.
    std::vector<int> failure(tagsOf.size(), 0);
    std::deque<int> queue;
    for (int c = 0; c < m_classCount; ++c) {
        int& next = m_next[size_t(c)];
        if (next < 0)
            next = 0;
        else
            queue.push_back(next);
    }
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        // With "she" and "he", the state that ends "she" also takes over the tag of "he", its
        // longest suffix in the trie.
        const std::vector<int>& inherited = tagsOf[size_t(failure[size_t(state)])];
        tagsOf[size_t(state)].insert(tagsOf[size_t(state)].end(), inherited.begin(), inherited.end());
        for (int c = 0; c < m_classCount; ++c) {
            int& next = m_next[size_t(state * m_classCount + c)];
            const int viaFailure = m_next[size_t(failure[size_t(state)] * m_classCount + c)];
            if (next < 0) {
                next = viaFailure;
            } else {
                // The child fails to where this state's failure state goes on the same class. That
                // row is already complete, so no chain of links has to be followed.
                failure[size_t(next)] = viaFailure;
                queue.push_back(next);
            }
        }
    }

    m_outputStart.clear();
    m_outputs.clear();
    for (std::vector<int>& tags : tagsOf) {
        std::sort(tags.begin(), tags.end());
        tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
        m_outputStart.push_back(int(m_outputs.size()));
        m_outputs.insert(m_outputs.end(), tags.begin(), tags.end());
    }
    m_outputStart.push_back(int(m_outputs.size()));

    // Small steps keep the table in the cache: the next state times 2, plus 1
    // when it ends a literal. An automaton too large for them finds every tag.
    m_allTags = tagsOf.size() > MaxStates;
    m_steps.clear();
    if (!m_allTags) {
        m_steps.reserve(m_next.size());
        for (int next : m_next)
            m_steps.push_back(quint16(next * 2 + (tagsOf[size_t(next)].empty() ? 0 : 1)));
    }
    // Assigning an empty vector releases the memory, which clear() would keep.
    m_next = std::vector<int>();
}

void LiteralSearch::search(QStringView text, quint64* tags) const
{
    // With m_allTags a set bit means only that the literal may occur.
    std::fill(tags, tags + m_tagWordCount, m_allTags ? ~quint64(0) : quint64(0));
    if (m_outputs.empty() || m_allTags)
        return;
    const quint16* const steps = m_steps.data();
    const int classCount = m_classCount;
    int state = 0;
    for (QChar c : text) {
        const int step = steps[state * classCount + classOf(c.unicode())];
        state = step >> 1;
        if (step & 1) {
            // Tag 70 is bit 6 of word 1.
            for (int i = m_outputStart[size_t(state)]; i < m_outputStart[size_t(state) + 1]; ++i)
                tags[m_outputs[size_t(i)] >> 6] |= quint64(1) << (m_outputs[size_t(i)] & 63);
        }
    }
}
