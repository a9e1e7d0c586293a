#pragma once

#include "model_entities/geolocationinfo.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

class Model;
class MPalette;
class Operator;
class Room;
class RoomTalker;
class Visitor;

namespace room_details_dialog {

/// The document of the room details page: for each visitor talking in the
/// room the details the server sent with it and its live data on the site,
/// for each operator talking in it the operator's record. Everything that
/// comes from the server, a visitor or a colleague is shown as text; only
/// web addresses in it become links.
class RoomDetailsHtmlGenerator
{
public:
    static const QString DocumentStart;
    static const QString DocumentEnd;

    RoomDetailsHtmlGenerator(Model* model, MPalette* palette);

    QString generateRoomDetailsHtmlInfo(Room* room, bool operators) const;
    /// The visitor may be null: then only the talker's details are shown.
    QString generateVisitorDetailsHtml(const Visitor* visitor, const RoomTalker& talker) const;
    QString generateChatDetailsHtml(const RoomTalker& talker, bool visitorUnknown) const;
    QString generateOperatorDetailsHtml(const Operator* anOperator) const;
    /// The title format is the console's own; %1 becomes the nickname as text.
    QString generateTitleHtml(const QString& titleFormat, const QString& nickName) const;
    /// A row of a label and a text value; none when either is blank.
    QString generatePairHtml(const QString& label, const QString& value) const;
    /// A row whose value starts with the icon; shown with the icon alone too.
    QString generatePairHtml(const QString& label, const QImage& icon, const QString& value) const;
    /// An anchor for a web address, else the text alone.
    QString createLinkForText(const QString& url, const QString& text) const;
    QString htmlReferrer(const QString& referrer) const;
    /// A detail value as the site meant it: entity references decoded and
    /// image elements of any spelling replaced by "[image]"; still plain text.
    static QString prepareHtml(const QString& value);
    /// Plain text made safe for the document, its web addresses made links.
    QString checkHref(const QString& text) const;
    static QString imageBase64(const QImage& image);
    static QString composeLocationText(const GeoLocationInfo& location);
    QString timeForLocation(const GeoLocationInfo& location) const;
    /// Whether someone who is no operator of the company is still online in the room.
    bool isVisitorInTalkers(Room* room) const;

    /// The location shown for a visitor whom the pool no longer knows.
    GeoLocationInfo location;
    /// The clock of the Local time row; invalid means now.
    QDateTime nowUtc;

private:
    QString pairRowHtml(const QString& label, const QString& valueHtml) const;
    QString locationRowHtml(const GeoLocationInfo& location) const;
    QString colorName(const QColor& color) const;

    Model* m_model; // Not owned.
    MPalette* m_palette; // Not owned.
    QStringList m_visitorDetailKeys;
};

} // namespace room_details_dialog
