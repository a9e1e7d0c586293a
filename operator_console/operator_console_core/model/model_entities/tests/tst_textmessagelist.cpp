/*
 * Checks lookup, sorting and filtering of a list of text messages. Most tests share sampleList(),
 * which is unsorted, repeats an id and swaps author and session numbers between entries, so a
 * wrong search order or a wrong field changes the result. Searches return the first match or a
 * null message, and filters return a new list in the original order.
 */
#include "test_support/testrunner.h"

#include "model_entities/textmessagelist.h"

#include <QTest>

class tst_TextMessageList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullMessage();
    void lookups_data();
    void lookups();
    void sortByTextMessageId();
    void filterByTextMessageType();
    void filterByAuthorComparesAuthorIdNotSession();
};

namespace {

// The author id and the author's session id are deliberately different numbers,
// so a filter on the wrong one shows.
TextMessage message(qint64 id, qint64 authorId, qint64 authorSessionId, TextMessageType::Value type, const QString& text = QString())
{
    return TextMessage(id, 100, authorId, 1000 * id, 1000 * id, authorSessionId, "nick", 0, text, QString(), type, 1);
}

// Id 3 occurs at index 1 and index 3 with different texts, types and authors. Index 0 has author
// 11 and session 22, index 1 the reverse.
TextMessageList sampleList()
{
    return TextMessageList {
        message(7, 11, 22, TextMessageType::OperatorMessage, "seven"),
        message(3, 22, 11, TextMessageType::VisitorMessage, "three"),
        message(5, 11, 33, TextMessageType::SystemMessage, "five"),
        message(3, 44, 44, TextMessageType::OperatorMessage, "three again"),
    };
}

} // namespace

void tst_TextMessageList::nullMessage()
{
    const TextMessage null;
    QVERIFY(null.m_isNull);
    // A null message still has a valid type, so code that wants to know whether a message exists
    // must ask m_isNull and not the type.
    QCOMPARE(null.m_textMessageType.m_value, TextMessageType::SystemMessage);
    QCOMPARE(null.m_version, 0);
    QCOMPARE(null.m_textMessageId, 0);
}

void tst_TextMessageList::lookups_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("first entry") << qint64(7) << 0 << "seven";
    // The text tells the two entries with id 3 apart: "three" is at index 1, "three again" at
    // index 3.
    QTest::newRow("first of two with the same id") << qint64(3) << 1 << "three";
    QTest::newRow("last distinct") << qint64(5) << 2 << "five";
    QTest::newRow("missing") << qint64(4) << -1 << "";
}

void tst_TextMessageList::lookups()
{
    QFETCH(qint64, id);
    QFETCH(int, index);
    QFETCH(QString, text);

    const TextMessageList list = sampleList();
    QCOMPARE(list.indexOfTextMessage(id), index);
    const TextMessage found = list.findByTextMessageId(id);
    // Both lookups must agree: index -1 goes together with a null message, any other index with a
    // real one.
    QCOMPARE(found.m_isNull, index < 0);
    QCOMPARE(found.m_text, text);
    if (index < 0)
        QCOMPARE(found.m_textMessageType.m_value, TextMessageType::SystemMessage);
}

void tst_TextMessageList::sortByTextMessageId()
{
    TextMessageList list {
        message(7, 1, 1, TextMessageType::VisitorMessage),
        message(3, 1, 1, TextMessageType::VisitorMessage),
        message(5, 1, 1, TextMessageType::VisitorMessage),
    };
    // The outer parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. The list { 5 } further down has no comma and does without.
    QCOMPARE(list.textMessagesIds(), (QList<qint64> { 7, 3, 5 }));
    // Sorts the list itself, in ascending order.
    list.sortByTextMessageId();
    QCOMPARE(list.textMessagesIds(), (QList<qint64> { 3, 5, 7 }));
}

void tst_TextMessageList::filterByTextMessageType()
{
    const TextMessageList list = sampleList();
    // The 3 here is the entry at index 3, as the one at index 1 comes from a visitor. The result
    // keeps list order and is not sorted by id.
    QCOMPARE(list.filterByTextMessageType(TextMessageType::OperatorMessage).textMessagesIds(), (QList<qint64> { 7, 3 }));
    QCOMPARE(list.filterByTextMessageType(TextMessageType::SystemMessage).textMessagesIds(), QList<qint64> { 5 });
    QVERIFY(TextMessageList().filterByTextMessageType(TextMessageType::VisitorMessage).isEmpty());
}

void tst_TextMessageList::filterByAuthorComparesAuthorIdNotSession()
{
    const TextMessageList byAuthor11 = sampleList().filterByTextMessageAuthorId(11);
    // Comparing session ids instead would give { 3 }, since 11 is the session of message 3 but the
    // author of messages 7 and 5.
    QCOMPARE(byAuthor11.textMessagesIds(), (QList<qint64> { 7, 5 }));
    QCOMPARE(byAuthor11.at(0).m_text, "seven");
    // 33 occurs only as a session id, so no message may match.
    QCOMPARE(sampleList().filterByTextMessageAuthorId(33).size(), 0);
}

TALVORA_TEST_CLASS(tst_TextMessageList)
#include "tst_textmessagelist.moc"
