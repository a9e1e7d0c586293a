#include "spell_checker/src/impl/spellcheckersession.h"

#include "spell_checker/src/impl/dictionariesfolder.h"
#include "spell_checker/src/impl/dictionary.h"
#include "spell_checker/src/impl/dictionarypool.h"
#include "spell_checker/src/impl/spellcheckerutil.h"
#include "spell_checker/src/impl/suggestionworker.h"

#include <algorithm>

namespace spell_checker_impl {

namespace {

constexpr int MaxSuggestionDistance = 3;
// Enough for every word of a long message and then some.
constexpr qsizetype MaxRememberedAnswers = 20000;
const QChar Apostrophe(0x0027);
const QChar Hyphen(0x002D);

bool isDigit(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch.unicode() >= 0x80 && ch.category() == QChar::Number_DecimalDigit);
}

bool isUpper(QChar ch)
{
    return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch.unicode() >= 0x80 && ch.category() == QChar::Letter_Uppercase);
}

bool isLower(QChar ch)
{
    return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || (ch.unicode() >= 0x80 && ch.category() == QChar::Letter_Lowercase);
}

bool containsDigit(const QString& word)
{
    return std::any_of(word.begin(), word.end(), isDigit);
}

/// At least two lower-case letters (or apostrophes) and one other character
/// that differs from the first: McDonald, iPhone, abc1.
bool isMixedCase(const QString& word)
{
    int lower = 0;
    int other = 0;
    const QChar first = word.front();
    for (QChar ch : word) {
        if (isLower(ch) || ch == Apostrophe)
            ++lower;
        else if (ch != first)
            ++other;
    }
    return lower >= 2 && other >= 1;
}

/// No lower-case letter and no Arabic character: NASA, R2D2.
bool isAllCaps(const QString& word)
{
    return std::none_of(word.begin(), word.end(), [](QChar ch) { return isLower(ch) || SpellCheckerUtil::isArabicChar(ch); });
}

} // namespace

SpellCheckerSession::SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    m_ignoredWords.insert(QString(Hyphen), 0);
    const QList<DictionaryInfo> available = DictionariesFolder::availableDictionaries();
    for (const DictionaryInfo& info : available) {
        if (m_config.m_dictionaries.contains(info.name()))
            m_dictionaryKeys.append(DictionaryKey(info, m_config));
    }
    // Dictionaries dropped or arrived: answers may differ now, and the list
    // order holds again.
    connect(&DictionaryPool::global(), &DictionaryPool::changed, this, [this] {
        m_answers.clear();
        m_preferredKeyIndex = 0;
    });
    connect(&DictionaryPool::global(), &DictionaryPool::changed, this, &SpellCheckerSession::configured);
}

SpellCheckerSession::~SpellCheckerSession()
{
    DictionaryPool::global().clear();
    SuggestionWorker::global().clear();
}

bool SpellCheckerSession::isWordCorrect(const QString& word) const
{
    // The editor checks every word of a block again at each keystroke.
    if (const auto answer = m_answers.constFind(word); answer != m_answers.constEnd())
        return *answer;
    if (m_answers.size() >= MaxRememberedAnswers)
        m_answers.clear();
    const bool correct = judge(word);
    m_answers.insert(word, correct);
    return correct;
}

bool SpellCheckerSession::judge(const QString& word) const
{
    if (word.isEmpty() || m_ignoredWords.contains(word) || m_userDictionary.containsWord(word) || word == QString(Apostrophe))
        return true;
    bool isNumber = false;
    word.toULongLong(&isNumber, 10);
    if (isNumber)
        return true;
    if (m_config.m_bSplitHyphenatedWords && hasIncorrectHyphenatedPart(word))
        return false;
    if (m_config.m_bIgnoreMixedDigits && containsDigit(word))
        return true;
    if (m_config.m_bIgnoreCappedWord && isUpper(word.front()))
        return true;
    if (m_config.m_bIgnoreMixedCase && isMixedCase(word))
        return true;
    if (m_config.m_bIgnoreAllCapsWord && isAllCaps(word))
        return true;
    if (m_config.m_bStripPossessives) {
        if (word.endsWith(QStringLiteral("'s")))
            return checkSpelling(word.chopped(2));
        if (word.endsWith(Apostrophe))
            return checkSpelling(word.chopped(1));
    }
    return checkSpelling(word);
}

bool SpellCheckerSession::hasIncorrectHyphenatedPart(const QString& word) const
{
    if (!word.contains(Hyphen))
        return false;
    const QList<QString> parts = word.split(Hyphen, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    return std::any_of(parts.begin(), parts.end(), [this](const QString& part) { return !isWordCorrect(part); });
}

bool SpellCheckerSession::checkSpelling(const QString& word) const
{
    // The dictionary that took the last word is asked first: a text keeps to
    // one language, and a dictionary of another language can take many times
    // longer to reject a word (German compounds above all). Which dictionary
    // takes a word does not change the answer, and only a dictionary the list
    // order has reached before comes first, so loads still follow the list.
    DictionaryPool& pool = DictionaryPool::global();
    const qsizetype count = m_dictionaryKeys.size();
    for (qsizetype step = 0; step < count; ++step) {
        const qsizetype index = step == 0 ? m_preferredKeyIndex : (step - 1 < m_preferredKeyIndex ? step - 1 : step);
        const Dictionary* dictionary = pool.find(m_dictionaryKeys.at(index));
        if (dictionary != nullptr && dictionary->isWordValid(word)) {
            m_preferredKeyIndex = index;
            return true;
        }
    }
    return false;
}

QList<QString> SpellCheckerSession::suggestionList(const QString& word) const
{
    if (isWordCorrect(word))
        return {};
    const QString searchWord = searchWordFor(word);
    QList<QList<QString>> lists;
    DictionaryPool& pool = DictionaryPool::global();
    for (const DictionaryKey& key : m_dictionaryKeys) {
        if (const Dictionary* dictionary = pool.find(key))
            lists.append(dictionary->createSuggestionList(searchWord));
    }
    return merged(word, lists, m_config.m_maxSuggestCount);
}

void SpellCheckerSession::requestSuggestionList(
    const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const
{
    if (isWordCorrect(word)) {
        done({});
        return;
    }
    // Every key is visited, so that each selected dictionary starts loading;
    // one still loading suggests nothing, as its placeholder would.
    QList<DictionaryKey> loaded;
    DictionaryPool& pool = DictionaryPool::global();
    for (const DictionaryKey& key : m_dictionaryKeys) {
        const Dictionary* dictionary = pool.find(key);
        if (dictionary != nullptr && dynamic_cast<const DummyDictionary*>(dictionary) == nullptr)
            loaded.append(key);
    }
    if (loaded.isEmpty()) {
        done({});
        return;
    }
    const int maxCount = m_config.m_maxSuggestCount;
    SuggestionWorker::global().request(loaded, searchWordFor(word), receiver,
        [word, maxCount, done = std::move(done)](const QList<QList<QString>>& lists) { done(merged(word, lists, maxCount)); });
}

QString SpellCheckerSession::searchWordFor(const QString& word) const
{
    QString searchWord = word;
    if (m_config.m_bStripPossessives) {
        if (searchWord.endsWith(Apostrophe))
            searchWord.chop(1);
        if (searchWord.endsWith(QStringLiteral("'s")))
            searchWord.chop(2);
    }
    return searchWord;
}

QList<QString> SpellCheckerSession::merged(const QString& word, const QList<QList<QString>>& lists, int maxCount)
{
    QList<QString> suggestions = SpellCheckerUtil::mergeSuggestionLists(word, lists, maxCount, MaxSuggestionDistance);
    suggestions.removeDuplicates();
    return suggestions;
}

void SpellCheckerSession::addWordToUserDictionary(const QString& word)
{
    m_userDictionary.addWord(word);
    m_answers.clear();
}

void SpellCheckerSession::ignoreWord(const QString& word)
{
    m_ignoredWords.insert(word, 0);
    m_answers.clear();
}

} // namespace spell_checker_impl
