/*
 * Implements the settings tree on an ordered map of texts and a collection of named children. Keys
 * with slashes are resolved by recursion, one child per step, until a plain key is left for the
 * map. The typed accessors convert to and from text and go through the string ones, while lists
 * occupy a child of their own.
 */
#include "application_config_core/opts.h"

#include "qtaux_core_base/scalars.h"

#include <QDebug>

namespace {

const QString SizeKey = QStringLiteral("Size");
// Used for writing and for reading; with other texts, booleans already stored would no longer be
// recognized and would give their defaults.
const QString TrueText = QStringLiteral("TRUE");
const QString FalseText = QStringLiteral("FALSE");

// Cuts at the first slash only: "a/b/c" gives the child "a" and the rest "b/c", which the child
// splits again. Without a slash both outputs stay untouched.
bool splitAtFirstSlash(const QString& key, QString* childName, QString* rest)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    *childName = key.left(slash);
    *rest = key.mid(slash + 1);
    return true;
}

} // namespace

void Opts::putString(const QString& key, const QString& value)
{
    QString childName;
    QString rest;
    if (splitAtFirstSlash(key, &childName, &rest)) {
        // Missing children are created on the way down, unlike in getString and removeString,
        // where a missing child simply means false.
        getOrCreateChild(childName)->putString(rest, value);
        return;
    }
    m_values.insert(key, value);
}

bool Opts::getString(const QString& key, QString* value) const
{
    QString childName;
    QString rest;
    if (splitAtFirstSlash(key, &childName, &rest)) {
        const Opts* child = m_children.findChild(childName);
        return child && child->getString(rest, value);
    }
    return m_values.get(key, value);
}

QString Opts::getString(const QString& key, const QString& defaultValue) const
{
    QString value = defaultValue;
    // The result is ignored on purpose: the default must survive a failed look-up.
    getString(key, &value);
    return value;
}

bool Opts::removeString(const QString& key)
{
    QString childName;
    QString rest;
    if (splitAtFirstSlash(key, &childName, &rest)) {
        Opts* child = m_children.findChild(childName);
        // Only the value goes; a child left empty by this stays in the tree.
        return child && child->removeString(rest);
    }
    return m_values.remove(key);
}

void Opts::putInt32(const QString& key, int value)
{
    putString(key, QString::number(value));
}

void Opts::putInt64(const QString& key, qint64 value)
{
    putString(key, QString::number(value));
}

int Opts::getInt32(const QString& key, int defaultValue) const
{
    QString text;
    // An absent key gives the default silently, while text that cannot be parsed is logged as
    // well.
    if (!getString(key, &text))
        return defaultValue;
    qint32 value = defaultValue;
    if (!Scalars::fromString(text.trimmed(), &value, 10)) {
        qCritical() << "Cannot parse string" << text << "as "
                    << "qint32"
                    << " (found by name" << key << "); Default value will be returned:" << defaultValue << ".";
        return defaultValue;
    }
    return value;
}

void Opts::putBool(const QString& key, bool value)
{
    putString(key, value ? TrueText : FalseText);
}

bool Opts::getBool(const QString& key, bool defaultValue) const
{
    QString text;
    if (!getString(key, &text))
        return defaultValue;
    // Spaces and letter case are forgiven, so " true " reads as true; "1" or "yes" is logged and
    // gives the default.
    const QString normalized = text.trimmed().toUpper();
    if (normalized == TrueText)
        return true;
    if (normalized == FalseText)
        return false;
    qCritical() << "Invalid strValue:" << text << "; TRUE or FALSE expected.";
    return defaultValue;
}

void Opts::putStringList(const QString& key, const QList<QString>& list)
{
    // The key names the child whole: a list key is never split at "/".
    Opts* child = getOrCreateChild(key);
    // Clearing first matters when the list shrinks: going from three items to one would otherwise
    // leave the old "1" and "2" behind. The list a, b is stored as Size=2, 0=a, 1=b.
    child->clear();
    child->putInt32(SizeKey, int(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        child->putString(QString::number(i), list.at(i));
}

bool Opts::getStringList(const QString& key, QList<QString>* list) const
{
    const Opts* child = m_children.findChild(key);
    if (!child)
        return false;
    // A child without a usable Size is not taken for a list. Size 0 is valid and gives an empty
    // list.
    const int size = child->getInt32(SizeKey, -1);
    if (size == -1)
        return false;
    QList<QString> items;
    for (int i = 0; i < size; ++i) {
        QString item;
        // One missing item fails the whole read. Items are gathered in a local list, so the
        // caller's list is not left half filled.
        if (!child->getString(QString::number(i), &item))
            return false;
        items.append(item);
    }
    *list = items;
    return true;
}

QList<QString> Opts::getStringList(const QString& key, const QList<QString>& defaultList) const
{
    QList<QString> list = defaultList;
    getStringList(key, &list);
    return list;
}

// The child belongs to this tree, and changes made through the pointer are changes to the tree; do
// not use it after clear().
Opts* Opts::getOrCreateChild(const QString& name)
{
    return m_children.getOrCreateChild(name);
}

Opts Opts::getChild(const QString& name, const Opts& defaultOpts) const
{
    const Opts* child = m_children.findChild(name);
    // Returns a deep copy, so edits to it do not reach this tree; use getOrCreateChild to modify a
    // child.
    return child ? *child : defaultOpts;
}

void Opts::clear()
{
    m_values.clear();
    m_children.deleteAll();
}

QJsonObject Opts::toJson() const
{
    QJsonObject json;
    for (const auto& entry : m_values.entries()) {
        // Tests the key, not the value: "UserPassword" is skipped, while a password under any
        // other key has to be removed by the caller beforehand.
        if (entry.key.contains(QLatin1String("password"), Qt::CaseInsensitive))
            continue;
        json.insert(entry.key, entry.value);
    }
    // Child trees are added to the same object as the values.
    m_children.serializeIntoJson(&json);
    return json;
}
