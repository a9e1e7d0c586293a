/*
 * Checks reading and writing QObject properties by name, limited to those declared with
 * Q_PROPERTY. A read reports failure as an invalid QVariant and a write as false, and a null
 * object fails in the same way. Dynamic properties are neither seen nor created.
 */
#include "qtaux_core_base/objectutil.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(QString label READ label)

public:
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    QString label() const { return QStringLiteral("fixed"); }

private:
    int m_count = 3;
};

} // namespace

class tst_ObjectUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getDeclaredProperty();
    void setDeclaredProperty();
    void dynamicPropertiesAreNotConsulted();
};

void tst_ObjectUtil::getDeclaredProperty()
{
    Sample sample;
    QCOMPARE(ObjectUtil::getDeclaredProperty(&sample, "count"), QVariant(3));
    QCOMPARE(ObjectUtil::getDeclaredProperty(&sample, "label"), QVariant(QString("fixed")));
    // objectName is declared by QObject, so inherited properties count. Its empty value is still
    // valid, unlike the answer for a missing name.
    QCOMPARE(ObjectUtil::getDeclaredProperty(&sample, "objectName"), QVariant(QString()));
    QVERIFY(!ObjectUtil::getDeclaredProperty(&sample, "missing").isValid());
    QVERIFY(!ObjectUtil::getDeclaredProperty(nullptr, "count").isValid());
}

void tst_ObjectUtil::setDeclaredProperty()
{
    Sample sample;
    QVERIFY(ObjectUtil::setDeclaredProperty(&sample, "count", 8));
    QCOMPARE(sample.count(), 8);
    // The property has no WRITE function, so the write is refused.
    QVERIFY(!ObjectUtil::setDeclaredProperty(&sample, "label", QString("other")));
    QCOMPARE(sample.label(), QString("fixed"));
    QVERIFY(!ObjectUtil::setDeclaredProperty(&sample, "missing", 1));
    // QObject::setProperty() would add a dynamic property for an unknown name; this helper must
    // not.
    QVERIFY(sample.dynamicPropertyNames().isEmpty());
    QVERIFY(!ObjectUtil::setDeclaredProperty(nullptr, "count", 1));
}

void tst_ObjectUtil::dynamicPropertiesAreNotConsulted()
{
    Sample sample;
    // The plain Qt call creates the dynamic property that the helper then has to ignore in both
    // directions.
    sample.setProperty("dynamic", 5);
    QVERIFY(!ObjectUtil::getDeclaredProperty(&sample, "dynamic").isValid());
    QVERIFY(!ObjectUtil::setDeclaredProperty(&sample, "dynamic", 6));
    QCOMPARE(sample.property("dynamic"), QVariant(5));
}

TALVORA_TEST_CLASS(tst_ObjectUtil)
#include "tst_objectutil.moc"
