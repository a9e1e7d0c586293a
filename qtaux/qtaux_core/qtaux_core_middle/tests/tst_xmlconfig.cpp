/*
 * Checks how XML text and files become a tree of XmlConfig nodes, and how that tree is queried. A
 * read gives either a whole tree or the shared null node with an error text, so a failure
 * anywhere, also in an included file, must leave no partial result. Documents come as strings or
 * as files written to a temporary folder; the files are needed for includes, which resolve against
 * the folder of the including file. The limits on depth and length are tested from both sides,
 * using the constants of XmlConfigBuilder.
 */
#include "qtaux_core_middle/xmlconfig.h"
#include "qtaux_core_middle/xmlconfigbuilder.h"

#include "test_support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_XmlConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsElementsAttributesAndText();
    void textAndChildren_data();
    void textAndChildren();
    void failures_data();
    void failures();
    void attributeGetters_data();
    void attributeGetters();
    void includeIsReadFromTheIncludingFilesFolder();
    void includeFailuresFailTheWholeRead_data();
    void includeFailuresFailTheWholeRead();
    void limitsLeaveRoomForRealDocuments();
    void includeInTextStaysAnElement();
    void fileThatIncludesItselfFails();
    void missingFileNamesThePath();
    void enumTexts_data();
    void enumTexts();

private:
    static QString writeFile(const QTemporaryDir& dir, const QString& relativePath, const QByteArray& content);
};

// Writes one file below dir and returns its full path. The folder must already exist, as QFile
// does not create parents.
QString tst_XmlConfig::writeFile(const QTemporaryDir& dir, const QString& relativePath, const QByteArray& content)
{
    const QString path = dir.filePath(relativePath);
    QFile file(path);
    // QVERIFY works only in functions that return void, so this helper ends the test program
    // instead of going on without its file.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write test file %s", qPrintable(path));
    file.write(content);
    return path;
}

void tst_XmlConfig::readsElementsAttributesAndText()
{
    // Starts with old text to show that a successful read clears the error and does not just leave
    // it alone.
    QString error = QStringLiteral("stale");
    const XmlConfig root = XmlConfig::fromXmlString(QStringLiteral(R"(<a x="1"><b/><b y="2"/><c>  hi  </c></a>)"), &error);
    QVERIFY(!root.isNull());
    QVERIFY(error.isEmpty());
    QCOMPARE(root.name(), QStringLiteral("a"));
    QCOMPARE(root.attr(QStringLiteral("x"), QString()), QStringLiteral("1"));
    QCOMPARE(root.allChildren().size(), 3);
    // These are pointers to nodes of the tree, so root has to stay alive while they are used.
    const QList<const XmlConfig*> bs = root.children(QStringLiteral("b"));
    QCOMPARE(bs.size(), 2);
    QVERIFY(!bs.at(0)->hasAttr(QStringLiteral("y")));
    QCOMPARE(bs.at(1)->attr(QStringLiteral("y"), QString()), QStringLiteral("2"));
    // White space at both ends of the text is trimmed: "  hi  " is read as "hi".
    QCOMPARE(root.firstChild(QStringLiteral("c")).text(), QStringLiteral("hi"));
    QVERIFY(root.firstChild(QStringLiteral("d")).isNull());
    // Element names are case-sensitive, so asking for "B" does not find the two "b" elements.
    QVERIFY(root.children(QStringLiteral("B")).isEmpty());
    // Compares addresses: a failed lookup returns a reference to the one shared null node, not to
    // a temporary. This is what lets calls be chained without a check in between.
    QCOMPARE(&root.firstChild(QStringLiteral("d")), &XmlConfig::nullNode());
}

void tst_XmlConfig::textAndChildren_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("childCount");

    // Order matters here. Text after the last child is accepted, while text before a child is an
    // error, as the first rows of failures_data() show.
    QTest::newRow("text after the last child stays") << "<a><b/>text</a>"
                                                     << "text" << 1;
    QTest::newRow("white space between children is no text") << "<a>\n  <b/>\n  <b/>\n</a>"
                                                             << "" << 2;
    // The content of a CDATA section is not parsed as markup, so "<x>" is text and not a child. It
    // is trimmed like other text.
    QTest::newRow("CDATA counts as text") << "<a><![CDATA[ <x> ]]></a>"
                                          << "<x>" << 0;
    QTest::newRow("entities are resolved") << "<a>&lt;b&gt; &amp; &#65;</a>"
                                           << "<b> & A" << 0;
    // The comment and the processing instruction split the text into two pieces, which must be
    // joined without a gap.
    QTest::newRow("comments and processing instructions are ignored") << "<a>one<!-- two --><?pi x?>three</a>"
                                                                      << "onethree" << 0;
    QTest::newRow("prefixed names are local names") << R"(<p:a xmlns:p="urn:x"><p:b/></p:a>)"
                                                    << "" << 1;
    // Reading stops at the end tag of the root, so the unclosed "<b>" after it is not reported.
    QTest::newRow("trailing content is not read") << "<a>x</a><b>broken"
                                                  << "x" << 0;
}

// All rows use "a" as the root name, including the prefixed one, where the local name of "p:a" is
// compared.
void tst_XmlConfig::textAndChildren()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(int, childCount);

    QString error;
    const XmlConfig root = XmlConfig::fromXmlString(xml, &error);
    QVERIFY2(!root.isNull(), qPrintable(error));
    QCOMPARE(root.name(), QStringLiteral("a"));
    QCOMPARE(root.text(), text);
    QCOMPARE(root.allChildren().size(), childCount);
}

void tst_XmlConfig::failures_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");

    QTest::newRow("text before a child") << "<a>text<b/></a>"
                                         << "Element containing text must not contain any child.";
    // The rule holds at any level, and a fault deep in the tree makes the whole read fail.
    QTest::newRow("text before a grandchild") << "<a><b>t<c/></b></a>"
                                              << "Element containing text must not contain any child.";
    QTest::newRow("unterminated root") << "<a>"
                                       << "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 1.";
    QTest::newRow("unterminated on a later line") << "<a>\n<b>\n"
                                                  << "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 3.";
    QTest::newRow("mismatched tag") << "<a>\n</b>"
                                    << "XML parse error: (3) QXmlStreamReader::NotWellFormedError at line 2.";
    QTest::newRow("empty text") << ""
                                << "Cannot find root element in XML.";
    QTest::newRow("no element") << "just text"
                                << "Cannot find root element in XML.";

    // A hostile document must end in a refusal, not in a stack overflow or a huge tree.
    const auto nested = [](int depth) { return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth); };
    const int limit = XmlConfigBuilder::MaxElementDepth;
    QTest::newRow("too deep") << nested(limit + 1)
                              << QStringLiteral("XML document refused: elements nested more than %1 deep, at line 1.").arg(limit);
    // A depth far over the limit gives the same message as one level too many, so the reader has
    // to stop at the limit and not measure the full depth first.
    QTest::newRow("far too deep") << nested(100000)
                                  << QStringLiteral("XML document refused: elements nested more than %1 deep, at line 1.").arg(limit);
    const qsizetype maxLength = XmlConfigBuilder::MaxDocumentCharacters;
    // The tags take 3 + 4 = 7 characters. With maxLength - 6 letters between them the text is
    // maxLength + 1 long, one more than allowed.
    const QString tooLong = QStringLiteral("<a>") + QString(maxLength - 6, u'x') + QStringLiteral("</a>");
    QTest::newRow("too long")
        << tooLong << QStringLiteral("XML document refused: %1 long, more than %2 characters or bytes.").arg(maxLength + 1).arg(maxLength);
}

void tst_XmlConfig::failures()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);

    QString errorText;
    QVERIFY(XmlConfig::fromXmlString(xml, &errorText).isNull());
    QCOMPARE(errorText, error);
}

void tst_XmlConfig::attributeGetters_data()
{
    QTest::addColumn<QString>("value"); // null: the attribute is missing
    QTest::addColumn<bool>("intOk");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("doubleOk");
    QTest::addColumn<double>("doubleValue");

    // A failed read leaves the preset -7 / -7.5 in place.
    QTest::newRow("integer") << "12" << true << 12 << true << 12.0;
    QTest::newRow("negative") << "-3" << true << -3 << true << -3.0;
    QTest::newRow("trailing letters") << "12x" << false << -7 << false << -7.5;
    QTest::newRow("fraction") << "1.5" << false << -7 << true << 1.5;
    // 2147483648 is 2^31, one above the largest int, so the int getter must refuse it and not wrap
    // round; a double holds it exactly.
    QTest::newRow("beyond 32 bits") << "2147483648" << false << -7 << true << 2147483648.0;
    QTest::newRow("hexadecimal is not base 10") << "0x10" << false << -7 << false << -7.5;
    QTest::newRow("empty") << "" << false << -7 << false << -7.5;
    QTest::newRow("missing") << QString() << false << -7 << false << -7.5;
}

void tst_XmlConfig::attributeGetters()
{
    QFETCH(QString, value);
    QFETCH(bool, intOk);
    QFETCH(int, intValue);
    QFETCH(bool, doubleOk);
    QFETCH(double, doubleValue);

    XmlConfigAttrs attrs;
    // An empty value is inserted and a null one is not. The rows "empty" and "missing" differ only
    // here: both fail as numbers, but the first exists as a string.
    if (!value.isNull())
        attrs.insert(QStringLiteral("n"), value);
    const XmlConfig element(QStringLiteral("e"), attrs, QString(), {});

    // The preset is a value no row contains, so a getter that wrote 0 on failure would be noticed.
    int i = -7;
    QCOMPARE(element.attrAsInt32(QStringLiteral("n"), &i), intOk);
    QCOMPARE(i, intValue);
    double d = -7.5;
    QCOMPARE(element.attrAsDouble(QStringLiteral("n"), &d), doubleOk);
    QCOMPARE(d, doubleValue);

    QString s = QStringLiteral("untouched");
    // Reading as a string succeeds whenever the attribute exists, even if it is empty, and leaves
    // the target alone when it is missing.
    QCOMPARE(element.attr(QStringLiteral("n"), &s), !value.isNull());
    QCOMPARE(s, value.isNull() ? QStringLiteral("untouched") : value);
    // The default replaces a missing attribute only; an empty one is returned as it is.
    QCOMPARE(element.attr(QStringLiteral("n"), QStringLiteral("default")), value.isNull() ? QStringLiteral("default") : value);
}

void tst_XmlConfig::includeIsReadFromTheIncludingFilesFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("conf/parts")));
    // The path is relative to "conf", where part.xml lies, and contains ".." and a double slash
    // that have to resolve to "conf/parts/deep.xml".
    writeFile(dir, QStringLiteral("conf/part.xml"), R"(<part n="1"><include pathname="parts/../parts//deep.xml"/></part>)");
    writeFile(dir, QStringLiteral("conf/parts/deep.xml"), "<deep>ok</deep>");
    // A file of the same name beside the working folder must not be the one read.
    writeFile(dir, QStringLiteral("part.xml"), "<wrong/>");
    const QString main = writeFile(dir, QStringLiteral("conf/main.xml"), R"(<root><a/><include pathname="part.xml"/><z/></root>)");

    QString error = QStringLiteral("stale");
    const XmlConfig root = XmlConfig::fromXmlFile(main, &error);
    QVERIFY2(!root.isNull(), qPrintable(error));
    QVERIFY(error.isEmpty());
    QStringList names;
    for (const XmlConfig& child : root.allChildren())
        names << child.name();
    // The root element of the included file takes the place of the include element, so the order
    // among the siblings is kept and no "include" node remains.
    QCOMPARE(names, (QStringList { "a", "part", "z" }));
    const XmlConfig& part = root.firstChild(QStringLiteral("part"));
    QCOMPARE(part.attr(QStringLiteral("n"), QString()), QStringLiteral("1"));
    QCOMPARE(part.firstChild(QStringLiteral("deep")).text(), QStringLiteral("ok"));
}

void tst_XmlConfig::includeFailuresFailTheWholeRead_data()
{
    QTest::addColumn<QByteArray>("mainXml");
    QTest::addColumn<QString>("errorStart");

    QTest::newRow("no pathname") << QByteArray("<root><include/></root>") << R"(Cannot include file. The "pathname" attribute required.)";
    QTest::newRow("empty pathname") << QByteArray(R"(<root><include pathname=""/></root>)")
                                    << R"(Cannot include file. The "pathname" attribute required.)";
    // Only the start of the message is given, because the path that follows lies in a temporary
    // folder and changes with each run.
    QTest::newRow("missing file") << QByteArray(R"(<root><include pathname="absent.xml"/></root>)") << "Cannot read file \"";
    // The parser's error for broken.xml becomes the error of the whole read, with the line number
    // counted in the included file.
    QTest::newRow("broken included file") << QByteArray(R"(<root><include pathname="broken.xml"/></root>)")
                                          << "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 1.";
}

void tst_XmlConfig::includeFailuresFailTheWholeRead()
{
    QFETCH(QByteArray, mainXml);
    QFETCH(QString, errorStart);

    QTemporaryDir dir;
    // Written for all rows, though just one includes it; its element is never closed.
    writeFile(dir, QStringLiteral("broken.xml"), "<x>");
    const QString main = writeFile(dir, QStringLiteral("main.xml"), mainXml);
    QString error;
    QVERIFY(XmlConfig::fromXmlFile(main, &error).isNull());
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
}

void tst_XmlConfig::limitsLeaveRoomForRealDocuments()
{
    // The accepting side of the limits: a document exactly at the depth limit and one exactly at
    // the length limit must still be read.
    const int limit = XmlConfigBuilder::MaxElementDepth;
    const XmlConfig deepest
        = XmlConfig::fromXmlString(QStringLiteral("<a>").repeated(limit) + QStringLiteral("x") + QStringLiteral("</a>").repeated(limit));
    QVERIFY(!deepest.isNull());
    // 7 characters of tags and the maximum minus 7 letters make a text of exactly the permitted
    // length.
    const QString longest = QStringLiteral("<a>") + QString(XmlConfigBuilder::MaxDocumentCharacters - 7, u'x') + QStringLiteral("</a>");
    QCOMPARE(XmlConfig::fromXmlString(longest).text().size(), XmlConfigBuilder::MaxDocumentCharacters - 7);

    // An include counts towards the depth of the document that includes it,
    // and a file over the length is refused unread.
    QTemporaryDir dir;
    // On its own this file would just fit. Below the root element that includes it, its innermost
    // element is one level too deep.
    writeFile(dir, QStringLiteral("part.xml"), QByteArray("<p>").repeated(limit) + QByteArray("</p>").repeated(limit));
    QString error;
    QVERIFY(XmlConfig::fromXmlFile(writeFile(dir, QStringLiteral("root.xml"), R"(<root><include pathname="part.xml"/></root>)"), &error)
                .isNull());
    QVERIFY2(error.startsWith(QStringLiteral("XML document refused: elements nested more than")), qPrintable(error));
    // The file holds nothing but spaces. Had it been parsed, the error would be about a missing
    // root element, so the refusal shows that the length is checked first.
    const QString big = writeFile(dir, QStringLiteral("big.xml"), QByteArray(XmlConfigBuilder::MaxDocumentCharacters + 1, ' '));
    QVERIFY(XmlConfig::fromXmlFile(big, &error).isNull());
    QVERIFY2(error.startsWith(QStringLiteral("XML document refused: ")), qPrintable(error));
}

// XML given as a string has no folder to resolve a path against, so an include is kept as an
// ordinary element with its attribute, and the absent file causes no error.
void tst_XmlConfig::includeInTextStaysAnElement()
{
    const XmlConfig root = XmlConfig::fromXmlString(QStringLiteral(R"(<root><include pathname="part.xml"/></root>)"));
    QVERIFY(!root.isNull());
    const XmlConfig& include = root.firstChild(QStringLiteral("include"));
    QVERIFY(!include.isNull());
    QCOMPARE(include.attr(QStringLiteral("pathname"), QString()), QStringLiteral("part.xml"));
}

void tst_XmlConfig::fileThatIncludesItselfFails()
{
    QTemporaryDir dir;
    // a.xml includes b.xml, which includes a.xml again. The read has to notice the circle and fail
    // instead of recursing without end.
    writeFile(dir, QStringLiteral("b.xml"), R"(<b><include pathname="a.xml"/></b>)");
    const QString a = writeFile(dir, QStringLiteral("a.xml"), R"(<a><include pathname="b.xml"/></a>)");
    QString error;
    QVERIFY(XmlConfig::fromXmlFile(a, &error).isNull());
    // The message must name the file that closes the circle, so that the reader of the error can
    // find it.
    QVERIFY2(error.contains(QStringLiteral("a.xml")), qPrintable(error));

    // The same builder reads a good file afterwards with a clean error text.
    const QString good = writeFile(dir, QStringLiteral("good.xml"), "<g/>");
    XmlConfigBuilder builder;
    QVERIFY(builder.fromXmlFile(a).isNull());
    // The failed read before it must leave nothing behind in the builder, neither the error text
    // nor a record of the files being read.
    QVERIFY(!builder.fromXmlFile(good).isNull());
    QVERIFY(builder.errorText().isEmpty());
}

void tst_XmlConfig::missingFileNamesThePath()
{
    const QString path = QStringLiteral("/nonexistent/folder/config.xml");
    QString error;
    QVERIFY(XmlConfig::fromXmlFile(path, &error).isNull());
    // The reason given after the path comes from the system and varies, so only the start of the
    // message and its final full stop are checked.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot read file \"/nonexistent/folder/config.xml\". ")), qPrintable(error));
    QVERIFY(error.endsWith(QLatin1Char('.')));
}

// The conversions run while the rows are built; the test function only compares finished strings.
// This lets token types and errors, two different enumerations, share one table.
void tst_XmlConfig::enumTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("token") << XmlConfigBuilder::toString(QXmlStreamReader::Characters) << "(6) QXmlStreamReader::Characters";
    QTest::newRow("last token") << XmlConfigBuilder::toString(QXmlStreamReader::ProcessingInstruction)
                                << "(10) QXmlStreamReader::ProcessingInstruction";
    // 11 is one past ProcessingInstruction, the last named token. The number must still appear in
    // the text, next to a general name.
    QTest::newRow("unknown token") << XmlConfigBuilder::toString(QXmlStreamReader::TokenType(11))
                                   << "(11) QXmlStreamReader::UnexpectedTokenTypeCode";
    QTest::newRow("error") << XmlConfigBuilder::toString(QXmlStreamReader::NoError) << "(0) QXmlStreamReader::NoError";
    // An unnamed value inside the enumeration's range: a value outside it cannot be formed without undefined behaviour.
    QTest::newRow("unknown error") << XmlConfigBuilder::toString(QXmlStreamReader::Error(7)) << "(7) QXmlStreamReader::UnexpectedErrorCode";
}

void tst_XmlConfig::enumTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

TALVORA_TEST_CLASS(tst_XmlConfig)
#include "tst_xmlconfig.moc"
