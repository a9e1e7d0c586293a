#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>

class QTextEdit;

/// A document for rich text that holds outside text (from the service, a
/// visitor, a colleague or a file): it never loads a resource that its text
/// names, neither an image nor a style sheet nor a background, from a file,
/// a relative path or the network. Its images are drawn only from the
/// pictures given to it with addResource() and from the console's own
/// embedded ones (resource paths and data addresses); any other image takes
/// no room, as one whose picture is not there yet does.
class OutsideTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit OutsideTextDocument(QObject* parent = nullptr);

    /// The console's own: an embedded resource (":/...", "qrc:") or a data address.
    static bool isOwnResource(const QUrl& url);
    /// The picture the document has for the image of that name; null when it has none.
    static QImage image(const QTextDocument* document, const QString& name);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

/// Rich text that comes from the service by design (login errors, account
/// notices, update notes) and the views that show it.
class OutsideRichText
{
public:
    /// What an image of outside markup shows instead of its picture.
    static const QString& imageText();

    enum class Kept
    {
        /// Paragraphs, line breaks, lists, headings, bold, italic, underline
        /// and the like, links, and "[image]" for every image.
        Formatting,
        /// Links only; images go. For the service's system messages, which
        /// carry their icon as an image.
        Links,
        /// One line for a place one line high (the status bar's notice):
        /// bold, italic and the like and links; a heading as bold text of the
        /// line's size; paragraphs, line breaks, list items and other blocks
        /// parted by " · "; "[image]" for every image.
        Line,
    };

    /// The service's markup rebuilt from what the console shows of it: the
    /// kept elements without any attribute, links only when the link opener
    /// would open their address. Any other tag goes and its content stays as
    /// text, and entities are decoded once and written again, so the result
    /// names no resource, whatever the service sent.
    static QString fromServerHtml(const QString& html, Kept kept = Kept::Formatting);

    /// Gives the editor or browser an OutsideTextDocument, in place of the
    /// document that would read files and folders its text names.
    static void refuseResources(QTextEdit* edit);

private:
    static QString lineFromServerHtml(const QString& html);
};
