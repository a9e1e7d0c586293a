#pragma once

#include "visitor_list_view/src/impl/visitortablecolumn.h"

#include "model_entities/visitorchatstatus.h"

#include <QHostAddress>
#include <QPixmap>
#include <QString>

#include <array>

namespace visitor_list_view_impl {

/// One row of the visitor table: everything its cells show, computed when the
/// row is built, so that painting and sorting only read.
class VisitorTableModelRowData
{
public:
    qint64 visitorId = 0;
    std::array<QString, VisitorTableColumn::Count> displayData;
    std::array<QPixmap, VisitorTableColumn::Count> decorationData;
    QString lastVisitedPages;
    VisitorChatStatus chatStatus = VisitorChatStatus::NoChat;
    int utcOffsetSecs = 0;
    bool isOnSite = true;
    bool hasSearchPhrase = false;
    std::array<bool, VisitorTableColumn::Count> searchPhraseMatches {};
    /// The first address of the IP Address text, parsed once for sorting; null when it is none.
    QHostAddress ipAddress;
};

} // namespace visitor_list_view_impl
