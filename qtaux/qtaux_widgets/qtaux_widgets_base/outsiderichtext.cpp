/*
 * Rebuilds outside markup as plain rich text and supplies a document that takes its pictures only
 * from data addresses, embedded resources and what was added to it. The rebuilding walks the
 * parsed parts in order, writes text escaped and tags by name only, and keeps a stack of open
 * elements so that what it opened is closed again. The document answers requests in
 * loadResource(), and one image handler shared by these documents asks for each picture through
 * image(), for layout and drawing alike. An editor gets such a document through refuseResources(),
 * before its text is set.
 */
#include "qtaux_widgets_base/outsiderichtext.h"

#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/linkopener.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>
#include <QTextObjectInterface>
#include <QUrl>

#include <algorithm>

namespace {

// The service's words between two tags: an override shows as its code and an
// embedding or isolate ends with them, so that nothing turns the text after
// them around (the next paragraph of a notice in one line, the console's own
// words); controls show as codes.
QString serverText(const QString& text)
{
    // Escaping comes last, so that whatever multiLine() puts into the text is escaped too.
    return OutsideText::multiLine(text).toHtmlEscaped();
}

/// Draws a document's images from its resources only. The toolkit's own
/// drawing reads an image that has no picture from the file its name points
/// at, whatever the document answered; here such an image takes no room.
class ResourceImageObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Handlers are registered with a layout, not with the document, so each new layout needs the
    // registration again. One instance can serve many documents because it holds no state: each
    // call is handed its document.
    static void prepareDocument(QTextDocument* document)
    {
        static ResourceImageObject instance;
        // A new layout is announced before it lays anything out. Asking the
        // document for its layout would make one, so the layout is found
        // among its children.
        const auto registerWithLayout = [document] {
            if (auto* layout = document->findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly))
                layout->registerHandler(QTextFormat::ImageObject, &instance);
        };
        // The document is also the context of the connection, so the lambda cannot run after the
        // pointer it captured has gone.
        QObject::connect(document, &QTextDocument::documentLayoutChanged, document, registerWithLayout);
        // Covers a layout that exists already. Without one this finds nothing, and the signal does
        // the work later.
        registerWithLayout();
    }

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override
    {
        const QImage image = shownImage(document, format);
        if (image.isNull())
            return QSizeF(0, 0);
        const QTextImageFormat imageFormat = format.toImageFormat();
        if (imageFormat.hasProperty(QTextFormat::ImageWidth) && imageFormat.hasProperty(QTextFormat::ImageHeight))
            return QSizeF(imageFormat.width(), imageFormat.height());
        // A picture 200 pixels wide with a device pixel ratio of 2 counts as 100 here, so it keeps
        // its intended size on a dense screen.
        const QSizeF size = image.deviceIndependentSize();
        // With one side given, the other follows in proportion: a picture of 200 by 100 with only
        // a width of 50 gets a height of 100 * 50 / 200 = 25. The test for a positive size keeps
        // the division from running on zero.
        if (imageFormat.hasProperty(QTextFormat::ImageWidth) && size.width() > 0)
            return QSizeF(imageFormat.width(), size.height() * imageFormat.width() / size.width());
        if (imageFormat.hasProperty(QTextFormat::ImageHeight) && size.height() > 0)
            return QSizeF(size.width() * imageFormat.height() / size.height(), imageFormat.height());
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format) override
    {
        const QImage image = shownImage(document, format);
        if (image.isNull())
            return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(rect, image);
        painter->restore();
    }

private:
    ResourceImageObject() = default;

    static QImage shownImage(const QTextDocument* document, const QTextFormat& format)
    {
        // Size and drawing use the same lookup, so an image that was given no room is not painted
        // either.
        return OutsideTextDocument::image(document, format.toImageFormat().name());
    }
};

// The bytes of a data address: "data:[<type>][;base64],<data>".
QByteArray dataAddressBytes(const QUrl& url)
{
    const QByteArray encoded = url.toEncoded();
    // The first comma ends the head; any later one belongs to the data. An address without a comma
    // gives no bytes.
    const qsizetype comma = encoded.indexOf(',');
    if (comma < 0)
        return QByteArray();
    // Percent signs are resolved before base64, since characters such as "=" may arrive as "%3D".
    // For "data:text/plain;base64,QUJD" the body is "QUJD" and the result "ABC".
    const QByteArray body = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).endsWith(";base64") ? QByteArray::fromBase64(body) : body;
}

QString embeddedResourcePath(const QUrl& url)
{
    // QFile knows embedded files by a leading colon, so "qrc:/icons/a.png" becomes
    // ":/icons/a.png". A name without a scheme has the colon in its path already.
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + url.path();
    return url.path();
}

bool isHeading(const QString& name)
{
    // The range of the second character keeps "hr" out, which also has two letters and begins with
    // "h".
    return name.size() == 2 && name.at(0) == QLatin1Char('h') && name.at(1) >= QLatin1Char('1') && name.at(1) <= QLatin1Char('6');
}

// The elements that stand on lines of their own.
bool isBlock(const QString& name)
{
    // Table cells are left out on purpose of the line form: a row parts its text from the next
    // with a separator, its cells only with a blank.
    static const QStringList blocks { QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("li"), QStringLiteral("dl"), QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("blockquote"),
        QStringLiteral("pre"), QStringLiteral("center"), QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("tr"),
        QStringLiteral("table") };
    return isHeading(name) || blocks.contains(name);
}

// A tag outside this list is dropped. Links, images, cells, "br" and "hr" are absent because both
// walks deal with them before they look here.
const QStringList& keptElements()
{
    // Formatting without attributes: none of these names a resource.
    static const QStringList elements { QStringLiteral("b"), QStringLiteral("strong"), QStringLiteral("i"), QStringLiteral("em"),
        QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("strike"), QStringLiteral("del"), QStringLiteral("ins"),
        QStringLiteral("sub"), QStringLiteral("sup"), QStringLiteral("small"), QStringLiteral("big"), QStringLiteral("code"),
        QStringLiteral("tt"), QStringLiteral("kbd"), QStringLiteral("samp"), QStringLiteral("var"), QStringLiteral("cite"),
        QStringLiteral("q"), QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("li"),
        QStringLiteral("dl"), QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("center") };
    return elements;
}

} // namespace

OutsideTextDocument::OutsideTextDocument(QObject* parent)
    : QTextDocument(parent)
{
    // Done at construction, so the handler is known before any text is laid out.
    ResourceImageObject::prepareDocument(this);
}

bool OutsideTextDocument::isOwnResource(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("qrc"))
        return true;
    // Without a scheme only a path that begins with ":/" counts. "a.png" and "file:" addresses are
    // turned down, so they are never opened.
    return scheme.isEmpty() && url.path().startsWith(QLatin1String(":/"));
}

QImage OutsideTextDocument::image(const QTextDocument* document, const QString& name)
{
    // resource() looks at what was added to the document first and then asks loadResource().
    // Whoever added a picture chose its type, hence the three forms accepted below; any other type
    // gives a null image.
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return QImage();
}

QVariant OutsideTextDocument::loadResource(int type, const QUrl& name)
{
    // Nothing else is looked for, anywhere.
    if (!isOwnResource(name))
        return QVariant();
    QByteArray bytes;
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        bytes = dataAddressBytes(name);
    } else {
        // A resource that cannot be opened leaves the bytes empty, which as an image decodes to a
        // null picture and so takes no room.
        QFile file(embeddedResourcePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    QVariant value;
    if (type == ImageResource)
        value = QImage::fromData(bytes);
    else if (type == StyleSheetResource)
        value = QString::fromUtf8(bytes);
    else
        value = bytes;
    // Decoded once; the next drawing takes it from here.
    addResource(type, name, value);
    return value;
}

const QString& OutsideRichText::imageText()
{
    static const QString text = QStringLiteral("[image]");
    return text;
}

// Tags are written from their names alone, so the only attribute that reaches the result is the
// address of an accepted link. For example, "<p class='x'>Hi</p>" becomes "<p>Hi</p>".
QString OutsideRichText::fromServerHtml(const QString& html, Kept kept)
{
    if (kept == Kept::Line)
        return lineFromServerHtml(html);
    const bool formatting = kept == Kept::Formatting;
    QString result;
    // The elements written and still open; an anchor that was not written is
    // kept as an empty name so that its end tag is skipped too.
    QStringList open;
    // Closes from the innermost element outwards until only index elements are left. Overlapping
    // input thus comes out nested: "<b><i>x</b>" gives "<b><i>x</i></b>", and a late "</i>" then
    // finds nothing to close.
    const auto closeUpTo = [&result, &open](qsizetype index) {
        while (open.size() > index) {
            const QString name = open.takeLast();
            if (!name.isEmpty())
                result += QStringLiteral("</") + name + QLatin1Char('>');
        }
    };
    for (const HtmlText::Part& part : HtmlText::parts(html)) {
        const QString& name = part.text;
        if (part.type == HtmlText::Part::Text) {
            result += serverText(part.text);
        } else if (part.type == HtmlText::Part::EndTag) {
            // The larger index is the innermost anchor, written or not. With an accepted link open
            // around a refused one, the first "</a>" removes only the empty name and the outer
            // link stays open.
            const qsizetype index
                = name == QLatin1String("a") ? std::max(open.lastIndexOf(name), open.lastIndexOf(QString())) : open.lastIndexOf(name);
            // An end tag without a match is dropped. A row is never put on the stack, so its end
            // always arrives at the second branch and breaks the line:
            // "<tr><td>a</td><td>b</td></tr>" gives " a b<br>".
            if (index >= 0)
                closeUpTo(index);
            else if (formatting && name == QLatin1String("tr"))
                result += QStringLiteral("<br>");
        } else if (name == QLatin1String("a")) {
            const QUrl url(part.attribute(u"href").trimmed(), QUrl::TolerantMode);
            if (LinkOpener::isOpenable(url)) {
                // The address is encoded and then escaped, so a quote in it cannot end the
                // attribute early.
                result += QStringLiteral("<a href=\"") + QString::fromUtf8(url.toEncoded()).toHtmlEscaped() + QStringLiteral("\">");
                open.append(name);
            } else {
                open.append(QString());
            }
        } else if (!formatting) {
            // With links only, nothing but anchors enters the stack, so the end tags of the
            // elements skipped here find no match and go as well.
            continue;
        } else if (name == QLatin1String("br") || name == QLatin1String("hr")) {
            // Neither has an end tag, so they stay off the stack; on it they would be given one.
            result += QLatin1Char('<') + name + QLatin1Char('>');
        } else if (name == QLatin1String("img")) {
            result += imageText();
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            result += QLatin1Char(' ');
        } else if (keptElements().contains(name)) {
            result += QLatin1Char('<') + name + QLatin1Char('>');
            open.append(name);
        }
    }
    // Closes what the markup left open, so the result can be joined with other rich text.
    closeUpTo(0);
    return result;
}

// Blocks write no tag here but raise a flag, and the separator is written only when the next text
// comes. Empty blocks and blocks at either end therefore leave no stray dot:
// "<p>One</p><p></p><p>Two</p>" gives "One · Two".
QString OutsideRichText::lineFromServerHtml(const QString& html)
{
    static const QString separator = QStringLiteral(" \u00B7 ");
    QString result;
    QStringList open;
    // A block ended or began since the last text: the next text stands after a separator.
    bool parted = false;
    // Keeps a separator or a blank from standing at the very start of the line.
    bool anyText = false;
    const auto closeUpTo = [&result, &open](qsizetype index) {
        while (open.size() > index) {
            const QString name = open.takeLast();
            if (!name.isEmpty())
                result += QStringLiteral("</") + name + QLatin1Char('>');
        }
    };
    const auto addText = [&](const QString& text) {
        if (text.trimmed().isEmpty()) {
            // Blanks between blocks show nothing; within a line they part words.
            if (anyText && !parted && !text.isEmpty())
                result += QLatin1Char(' ');
            return;
        }
        if (parted && anyText)
            result += separator;
        parted = false;
        anyText = true;
        result += serverText(text);
    };
    for (const HtmlText::Part& part : HtmlText::parts(html)) {
        const QString& name = part.text;
        if (part.type == HtmlText::Part::Text) {
            addText(part.text);
            continue;
        }
        const bool heading = isHeading(name);
        if (part.type == HtmlText::Part::EndTag) {
            // A heading was put on the stack as "b", so its end must look for that name:
            // "<h2>News</h2>text" gives "<b>News</b> · text".
            const QString shownName = heading ? QStringLiteral("b") : name;
            const qsizetype index
                = name == QLatin1String("a") ? std::max(open.lastIndexOf(name), open.lastIndexOf(QString())) : open.lastIndexOf(shownName);
            if (index >= 0 && (heading || name == QLatin1String("a") || keptElements().contains(name)))
                closeUpTo(index);
            parted = parted || isBlock(name);
            continue;
        }
        if (isBlock(name)) {
            parted = true;
            if (heading) {
                result += QStringLiteral("<b>");
                open.append(QStringLiteral("b"));
            }
        } else if (name == QLatin1String("a")) {
            const QUrl url(part.attribute(u"href").trimmed(), QUrl::TolerantMode);
            if (LinkOpener::isOpenable(url)) {
                result += QStringLiteral("<a href=\"") + QString::fromUtf8(url.toEncoded()).toHtmlEscaped() + QStringLiteral("\">");
                open.append(name);
            } else {
                open.append(QString());
            }
        } else if (name == QLatin1String("img")) {
            // Added like a word, so an image in a block of its own is parted from its neighbours
            // too.
            addText(imageText());
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            // As a blank text this adds nothing at the start of a row, where a separator is
            // already due, and one blank between the cells after it.
            addText(QStringLiteral(" "));
        } else if (keptElements().contains(name)) {
            // The tag is written at once while a due separator waits for text, so the separator
            // lands inside the element: "<p>a</p><b>b</b>" gives "a<b> · b</b>".
            result += QLatin1Char('<') + name + QLatin1Char('>');
            open.append(name);
        }
    }
    closeUpTo(0);
    return result;
}

void OutsideRichText::refuseResources(QTextEdit* edit)
{
    // The new document starts empty, so this has to come before the text is set. The editor is its
    // parent and deletes it.
    edit->setDocument(new OutsideTextDocument(edit));
}

#include "outsiderichtext.moc"
