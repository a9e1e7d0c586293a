#pragma once

#include "visitor_list_view/src/impl/visitortablecolumn.h"

#include "config/visitortableconfig.h"
#include "model_entities/visitorchatstatus.h"
#include "qtaux_gui/dpiinfo.h"

#include <QHostAddress>
#include <QPixmap>
#include <QString>
#include <QTime>

#include <array>

class Model;
class Visitor;

namespace visitor_list_view_impl {

/// What each column of the visitor table shows for one visitor: texts, icons,
/// the page summary of the page tool tip and the texts of icon-only cells.
/// Made for one row build and dropped after it.
class VisitorTableModelRowDataDataProvider
{
public:
    VisitorTableModelRowDataDataProvider(const Visitor* visitor, Model* model, const VisitorTableConfig* config, const DpiInfo& dpiInfo);

    QString columnDisplayData(VisitorTableColumn column) const;
    /// A null pixmap for a column without an icon.
    QPixmap columnDecorationData(VisitorTableColumn column) const;

    QString locationDisplayData() const;
    QString localTimeDisplayData() const;
    QString ipAddressDisplayData() const;
    QString hostDisplayData() const;
    QString ispDisplayData() const;
    QString chatStatusDisplayData() const;
    QString hitsDisplayData() const;
    QString durationDisplayData() const;
    QString currentPageDisplayData() const;
    QString customFieldsDisplayData() const;
    QString referrerDisplayData() const;
    QString browserDisplayData() const;
    QString osDisplayData() const;
    QString userAgentDisplayData() const;

    QPixmap locationDecorationData() const;
    QPixmap chatStatusDecorationData() const;
    QPixmap referrerDecorationData() const;
    QPixmap browserDecorationData() const;
    QPixmap osDecorationData() const;

    /// The current and recent pages as rich text; addresses are escaped.
    QString lastVisitedPages() const;
    VisitorChatStatus chatStatus() const { return m_chatStatus; }
    int utcOffsetSecs() const;

    static QString fullLocationString(const Visitor* visitor);
    static QString chatStatusString(VisitorChatStatus status);
    static QString shiftedUtcTime(const QTime& utcTime, int seconds);
    static QString formattedWebPageLocation(const QString& url, VisitorTableConfig::CurrentPageUrlShowMode mode);
    /// Whole hours however many, then minutes and seconds: "25:00:00" for a day and an hour.
    static QString formattedDuration(qint64 milliseconds);
    /// The first address of an IP Address text that may list several, separated by commas.
    static QHostAddress firstIpAddress(const QString& text);
    /// The model's chat status; a visitor it no longer holds is in no room.
    static VisitorChatStatus chatStatusOf(Model* model, qint64 visitorId);

private:
    using DisplayDataProvider = QString (VisitorTableModelRowDataDataProvider::*)() const;
    using DecorationDataProvider = QPixmap (VisitorTableModelRowDataDataProvider::*)() const;
    static const std::array<DisplayDataProvider, VisitorTableColumn::Count> m_displayDataProviders;
    static const std::array<DecorationDataProvider, VisitorTableColumn::Count> m_decorationDataProviders;

    const Visitor* m_visitor; // Not owned.
    Model* m_model; // Not owned.
    const VisitorTableConfig* m_config; // Not owned.
    DpiInfo m_dpiInfo;
    VisitorChatStatus m_chatStatus;
};

} // namespace visitor_list_view_impl
