/*
 * Builds the emoticon list from the compiled-in rows and answers lookups by text, sign, HTML tag
 * and category. The constructor does all the filling: it creates one emoticon per row, groups
 * neighbouring rows into categories and sorts those with sign info. Afterwards the lists no longer
 * change, and the lookups are linear scans that return borrowed pointers, or null when nothing
 * fits. These pointers die with the list.
 */
#include "impl/emoticonlistimpl.h"

#include "emoticon.h"
#include "impl/emoticoncategoryimpl.h"
#include "impl/emoticondraft.h"
#include "impl/emoticonsmsg.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

// Q_INIT_RESOURCE declares the bundle's init function and must stand outside any namespace.
static void initSvgEmoticonsResource()
{
    Q_INIT_RESOURCE(svg_emoticons_impl);
}

namespace emoticons_impl {

namespace {

// The keys must equal the category texts of the table rows. A category without an entry here gets
// an empty display name and therefore shows its raw name.
QHash<QString, QString> categoryDisplayNames()
{
    return {
        { QStringLiteral("01-smiles"), Msg::smiles() },
        { QStringLiteral("08-hand-signs"), Msg::hand_signs() },
        { QStringLiteral("02-animals-and-nature"), Msg::animals_and_nature() },
        { QStringLiteral("03-food-and-drink"), Msg::food_and_drink() },
        { QStringLiteral("04-travel-and-places"), Msg::travel_and_places() },
        { QStringLiteral("05-activities"), Msg::activities() },
        { QStringLiteral("06-objects"), Msg::objects() },
        { QStringLiteral("07-symbols"), Msg::symbols() },
    };
}

} // namespace

EmoticonListImpl::EmoticonListImpl()
{
    // The renderer finds the images through the resource system only.
    initSvgEmoticonsResource();

    // Read once: the names stay in the display language in force now.
    const QHash<QString, QString> displayNames = categoryDisplayNames();

    EmoticonCategoryImpl* category = nullptr;
    for (const EmoticonDraft& draft : emoticonDrafts()) {
        // Each emoticon is stored in m_emoticonsAll, which owns it; the category and the sign list
        // below share the same pointer.
        const Emoticon* emoticon = draft.createEmoticon();
        m_emoticonsAll.append(emoticon);
        // A category is recognised by adjacency: its rows stand together.
        if (!category || category->name() != emoticon->category()) {
            category = new EmoticonCategoryImpl(emoticon->category(), displayNames.value(emoticon->category()));
            m_categories.append(category);
        }
        category->appendEmoticon(emoticon);
        if (!emoticon->signInfo().isNull())
            m_emoticonsWithSigns.append(emoticon);
    }
    // Sorting is needed because rows arrive in table order. std::sort is not stable, so emoticons
    // with equal sign orders end up in no particular order.
    std::sort(m_emoticonsWithSigns.begin(), m_emoticonsWithSigns.end(), &EmoticonListImpl::emoticonWithSignLessThan);
}

EmoticonListImpl::~EmoticonListImpl()
{
    qDeleteAll(m_categories);
    qDeleteAll(m_emoticonsAll);
}

const QString& EmoticonListImpl::htmlTagPattern() const
{
    static const QString pattern = QStringLiteral("<img src=\"([^\"]+\\/room\\/smile\\/[^>]+)>");
    return pattern;
}

const Emoticon* EmoticonListImpl::emoticonByUnicodeCharacter(const QString& text) const
{
    // Of two rows with the same text the earlier one is found here, whereas the search dictionary
    // leads to the later one.
    for (const Emoticon* emoticon : m_emoticonsAll) {
        if (emoticon->unicode() == text)
            return emoticon;
    }
    return nullptr;
}

const Emoticon* EmoticonListImpl::emoticonBySign(const QString& sign) const
{
    // The list is sorted by sign order, so a sign shared by two emoticons yields the one with the
    // lower order.
    for (const Emoticon* emoticon : m_emoticonsWithSigns) {
        if (emoticon->signInfo().signs().contains(sign, Qt::CaseSensitive))
            return emoticon;
    }
    return nullptr;
}

const Emoticon* EmoticonListImpl::emoticonByHtmlTag(const QString& tag) const
{
    // For a tag containing "smile/wink.gif" the group captures "wink". Without a dot it would run
    // to the end of the tag, which the check on capturedEnd rejects.
    static const QRegularExpression smileNameRegExp(QStringLiteral("smile\\/([^\\.]+)"));
    // A name counts only with the file extension's dot behind it.
    const QRegularExpressionMatch match = smileNameRegExp.match(tag);
    if (!match.hasMatch() || match.capturedEnd(1) >= tag.size())
        return nullptr;
    const QString name = match.captured(1);
    for (const Emoticon* emoticon : m_emoticonsAll) {
        if (!emoticon->signInfo().isNull() && emoticon->signInfo().htmlName() == name)
            return emoticon;
    }
    return nullptr;
}

QStringList EmoticonListImpl::categoryNames() const
{
    QStringList names;
    names.reserve(m_categories.size());
    for (const EmoticonCategoryImpl* category : m_categories)
        names.append(category->name());
    return names;
}

const EmoticonCategory* EmoticonListImpl::findCategoryByName(const QString& name) const
{
    for (const EmoticonCategoryImpl* category : m_categories) {
        if (category->name() == name)
            return category;
    }
    return nullptr;
}

const QList<const Emoticon*>& EmoticonListImpl::emoticonsByCategory(const QString& name) const
{
    // Static because the method returns a reference: an unknown category must still yield a list
    // that outlives the call.
    static const QList<const Emoticon*> nullList;
    const EmoticonCategory* category = findCategoryByName(name);
    return category ? category->emoticons() : nullList;
}

bool EmoticonListImpl::emoticonWithSignLessThan(const Emoticon* a, const Emoticon* b)
{
    // A strict comparison, as std::sort requires; using <= would break its ordering contract.
    return a->signInfo().signOrder() < b->signInfo().signOrder();
}

} // namespace emoticons_impl
