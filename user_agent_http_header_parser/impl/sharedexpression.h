#pragma once

#include "qtaux_core_base/expressionfilter.h"

#include <QRegularExpression>
#include <QString>

#include <memory>

namespace user_agent_http_header_parser {

/// An expression that several threads match at once. QRegularExpression::match
/// takes a lock of the expression (and shares its reference count), so each
/// thread matches on its own copy, compiled at the first match in that thread.
class SharedExpression
{
public:
    /// Case-insensitive, with lazy quantifiers.
    static constexpr QRegularExpression::PatternOptions LazyCaseInsensitive
        = QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

    SharedExpression()
        : SharedExpression(QString(), QRegularExpression::NoPatternOption)
    { }
    /// Whether a match first looks for the pattern's fixed texts in the text.
    enum class Prefilter
    {
        FixedTexts,
        None, // For an expression whose caller has looked for them already.
    };
    explicit SharedExpression(QString const& pattern,
        QRegularExpression::PatternOptions options = QRegularExpression::CaseInsensitiveOption,
        Prefilter prefilter = Prefilter::FixedTexts);
    SharedExpression(SharedExpression const& other);
    SharedExpression& operator=(SharedExpression const&) = delete;
    ~SharedExpression();

    /// The expression as built, for its pattern and options.
    QRegularExpression const& expression() const { return m_expression; }
    QString pattern() const { return m_expression.pattern(); }
    /// This thread's copy.
    QRegularExpression const& local() const;

    /// A text that lacks the pattern's fixed texts gets the empty no-match
    /// without running the expression.
    QRegularExpressionMatch match(QString const& text, qsizetype offset = 0,
        QRegularExpression::MatchType matchType = QRegularExpression::NormalMatch,
        QRegularExpression::MatchOptions matchOptions = QRegularExpression::NoMatchOption) const;
    bool occursIn(QString const& text) const { return match(text).hasMatch(); }

    /// While one lives on a thread, that thread's matches skip the engine's
    /// check of each text for broken UTF-16: it holds when the analysed text has
    /// no surrogate at all, and every text matched meanwhile is that text or is
    /// made from it by taking parts and removing or replacing ASCII.
    class CheckedText
    {
    public:
        explicit CheckedText(QStringView text);
        ~CheckedText();
        CheckedText(CheckedText const&) = delete;
        CheckedText& operator=(CheckedText const&) = delete;

        /// A text without surrogates: the engine's check cannot fail on it.
        static bool isFreeOfSurrogates(QStringView text);
        static bool isActive();

    private:
        bool m_wasActive;
    };

private:
    QRegularExpression m_expression;
    std::unique_ptr<ExpressionFilter const> m_filter; // Null when the pattern has no fixed text to look for.
    int m_slot; // Index of this thread's copy among the copies a thread keeps.
    quint64 m_serial; // Tells this expression's copy from a copy of an earlier one in the same slot.
};

} // namespace user_agent_http_header_parser
