#include "user_agent_http_header_parser/impl/sharedexpression.h"

#include <QMutex>

#include <deque>
#include <vector>

namespace user_agent_http_header_parser {

namespace {

// Slots are reused when expressions go away (the version rule builds
// expressions for patterns known only at lookup time), so the copies a thread
// keeps stay as many as the expressions that exist at once.
struct Slots
{
    QMutex mutex;
    std::vector<int> free;
    int next = 0;
    quint64 serial = 0;
};

// Never destroyed: expressions that are statics may go after it at exit.
Slots& allSlots()
{
    static Slots* const instance = new Slots;
    return *instance;
}

thread_local bool checkedTextActive = false;

struct Copy
{
    quint64 serial = 0;
    QRegularExpression expression;
};

} // namespace

SharedExpression::SharedExpression(QString const& pattern, QRegularExpression::PatternOptions options, Prefilter prefilter)
    : m_expression(pattern, options)
{
    // Fixed texts are known for the options that do not change what a literal
    // character matches beyond its case.
    if (prefilter == Prefilter::FixedTexts
        && !(options & ~(QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption))) {
        auto filter = std::make_unique<ExpressionFilter>(
            options & QRegularExpression::CaseInsensitiveOption ? Qt::CaseInsensitive : Qt::CaseSensitive);
        filter->add(pattern);
        filter->build();
        if (!filter->alwaysCandidate(0))
            m_filter = std::move(filter);
    }
    Slots& all = allSlots();
    QMutexLocker const locker(&all.mutex);
    if (all.free.empty()) {
        m_slot = all.next++;
    } else {
        m_slot = all.free.back();
        all.free.pop_back();
    }
    m_serial = ++all.serial;
}

SharedExpression::SharedExpression(SharedExpression const& other)
    : SharedExpression(
        other.m_expression.pattern(), other.m_expression.patternOptions(), other.m_filter ? Prefilter::FixedTexts : Prefilter::None)
{ }

SharedExpression::~SharedExpression()
{
    Slots& all = allSlots();
    QMutexLocker const locker(&all.mutex);
    all.free.push_back(m_slot);
}

QRegularExpressionMatch SharedExpression::match(
    QString const& text, qsizetype offset, QRegularExpression::MatchType matchType, QRegularExpression::MatchOptions matchOptions) const
{
    if (m_filter && matchType == QRegularExpression::NormalMatch) {
        quint64 candidate = 0;
        m_filter->candidates(text, &candidate);
        if (candidate == 0)
            return QRegularExpressionMatch();
    }
    if (CheckedText::isActive())
        matchOptions |= QRegularExpression::DontCheckSubjectStringMatchOption;
    return local().match(text, offset, matchType, matchOptions);
}

QRegularExpression const& SharedExpression::local() const
{
    // A deque, so that references handed out stay valid when it grows.
    thread_local std::deque<Copy> copies;
    if (size_t(m_slot) >= copies.size())
        copies.resize(size_t(m_slot) + 1);
    Copy& copy = copies[size_t(m_slot)];
    if (copy.serial != m_serial) {
        copy.expression = QRegularExpression(m_expression.pattern(), m_expression.patternOptions());
        copy.expression.optimize();
        copy.serial = m_serial;
    }
    return copy.expression;
}

SharedExpression::CheckedText::CheckedText(QStringView text)
    : m_wasActive(checkedTextActive)
{
    checkedTextActive = isFreeOfSurrogates(text);
}

SharedExpression::CheckedText::~CheckedText()
{
    checkedTextActive = m_wasActive;
}

bool SharedExpression::CheckedText::isFreeOfSurrogates(QStringView text)
{
    for (QChar c : text) {
        if (c.isSurrogate())
            return false;
    }
    return true;
}

bool SharedExpression::CheckedText::isActive()
{
    return checkedTextActive;
}

} // namespace user_agent_http_header_parser
