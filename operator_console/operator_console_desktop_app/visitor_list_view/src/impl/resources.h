#pragma once

#include "model_entities/visitorchatstatus.h"
#include "qtaux_gui/svgicon.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>

class DpiInfo;

namespace visitor_list_view_impl {

/// The visitor list's icons from the bundle "visitor_list_view", loaded on
/// first use and kept until the program ends, with the pixmaps that rows share.
class Resources
{
public:
    static Resources* global();

    const SvgIcon& optionsPageIcon() const { return m_optionsPageIcon; }
    const SvgIcon& generalInfo() const { return m_generalInfo; }
    const SvgIcon& navigations() const { return m_navigations; }
    const SvgIcon& goToChat() const { return m_goToChat; }
    const SvgIcon& proactiveChat() const { return m_proactiveChat; }
    const SvgIcon& freezeList() const { return m_freezeList; }
    const SvgIcon& chatInMyRoom() const { return m_chatInMyRoom; }
    const SvgIcon& chatInForeignRoom() const { return m_chatInForeignRoom; }

    /// The chat status bubble at 16 x 16 dip, rendered once per device pixel
    /// ratio; a null pixmap for a visitor in no chat.
    QPixmap chatStatusPixmap(VisitorChatStatus status, const DpiInfo& dpiInfo);
    /// The image as a pixmap, converted once: flags and the browser, system
    /// and referrer icons are shared by thousands of rows.
    QPixmap pixmapOf(const QImage& image);

private:
    Resources();

    SvgIcon m_optionsPageIcon;
    SvgIcon m_generalInfo;
    SvgIcon m_navigations;
    SvgIcon m_goToChat;
    SvgIcon m_proactiveChat;
    SvgIcon m_freezeList;
    SvgIcon m_chatInMyRoom;
    SvgIcon m_chatInForeignRoom;
    // Keyed by status and device pixel ratio.
    QHash<QPair<int, double>, QPixmap> m_chatStatusPixmaps;
    // Keyed by QImage::cacheKey; bounded, as visitors may bring images of their own.
    QCache<qint64, QPixmap> m_pixmaps;
};

} // namespace visitor_list_view_impl
