/*
 * Draws the tray icon from the current state of the view context and keeps no picture between
 * calls. A diagnostics tag over the state icon comes first, then the number of visitors, then the
 * plain state icon. The text of the first two is made by drawTextTag, which returns an image of
 * full icon size. Nothing here watches for changes, so the icon has to be drawn again after the
 * network, the model, the profile or the twink beat has changed.
 */
#include "system_tray_icon/src/impl/icondrawer.h"

#include "application_config_core/profile.h"
#include "config/generalconfig.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "network_core/network.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/painterutil.h"
#include "system_tray_icon/src/impl/twinktimer.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace system_tray_icon_impl {

namespace {

// The diagnostics tag keeps an eighth of the icon free on every side and has
// an outline of a thirty-second of it.
constexpr int DiagnosticsTagInsetDivisor = 8;
constexpr int DiagnosticsTagOutlineDivisor = 32;

} // namespace

IconDrawer::IconDrawer(ViewContext* viewContext, bool isFullDiagnosticsEnabled)
    : m_viewContext(viewContext)
    , m_isFullDiagnosticsEnabled(isFullDiagnosticsEnabled)
{ }

QIcon IconDrawer::draw() const
{
    return QIcon(QPixmap::fromImage(drawIconImage()));
}

QImage IconDrawer::drawIconImage() const
{
    const QString diagnostics = diagnosticInfo();
    if (!diagnostics.isEmpty()) {
        QImage image = drawStateIcon();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The red letters stand inside a white outline, clear of the icon's
        // edges, so that they read on every state icon at tray size.
        const QImage tag = drawTextTag(diagnostics, Qt::red, Qt::transparent);
        QImage outline = tag;
        {
            QPainter white(&outline);
            // SourceIn keeps the transparency already there and replaces only the colour, so the
            // letters turn white while the clear ground stays clear. The enclosing block ends this
            // painter before the outline is used as a source.
            white.setCompositionMode(QPainter::CompositionMode_SourceIn);
            white.fillRect(outline.rect(), Qt::white);
        }
        const int inset = image.width() / DiagnosticsTagInsetDivisor;
        const QRect target = image.rect().adjusted(inset, inset, -inset, -inset);
        // An icon 64 pixels wide gets an inset of 8 and an outline of 2. The floor of 1 matters
        // below a width of 32: a step of 0 would leave no outline and keep the loops below from
        // ending.
        const int halo = std::max(1, image.width() / DiagnosticsTagOutlineDivisor);
        // The offsets run over minus one step, zero and plus one step in both directions, which
        // gives eight white copies around the middle.
        for (int dx = -halo; dx <= halo; dx += halo) {
            for (int dy = -halo; dy <= halo; dy += halo) {
                // The tag itself covers the middle.
                if (dx != 0 || dy != 0)
                    painter.drawImage(target.translated(dx, dy), outline);
            }
        }
        painter.drawImage(target, tag);
        return image;
    }
    const Model* model = m_viewContext->model;
    // The number needs the setting, monitoring and a full login together. While reconnecting, the
    // state icon is drawn instead, although selectSvgIcon still shows the operator as online or
    // away.
    if (GeneralConfig::getFrom(m_viewContext->profile).m_showNumberOfVisitorsInSystemTrayIcon && model->visitorPool->isVisitorMonitoringOn()
        && m_viewContext->network->networkState() == NetworkState::LoggedIn) {
        const QString count = QString::number(model->visitorPool->onSiteVisitorCount());
        if (isMyOperatorAway())
            return drawTextTag(count, QColor(0xFF, 0xDA, 0x00), QColor(0x47, 0x3B, 0x00));
        return drawTextTag(count, QColor(0x58, 0xFF, 0x00), QColor(0x23, 0x48, 0x09));
    }
    return drawStateIcon();
}

QString IconDrawer::diagnosticInfo() const
{
    // An empty result means no tag, and drawIconImage goes on to the number or the plain state
    // icon.
    if (!m_isFullDiagnosticsEnabled)
        return QString();
    const HttpChannelState state = m_viewContext->network->httpChannelState();
    switch (state.value()) {
    case HttpChannelState::Idle:
    case HttpChannelState::Stream:
    case HttpChannelState::Fail:
        return QString();
    case HttpChannelState::StreamStart:
        return QStringLiteral("SS");
    case HttpChannelState::StreamAndPoll:
        return QStringLiteral("SP");
    case HttpChannelState::Poll:
        return QStringLiteral("Poll");
    }
    qCritical().noquote() << "Unhandled case:" << state.name();
    return QString();
}

Resources::Icon IconDrawer::selectSvgIcon() const
{
    const NetworkState state = m_viewContext->network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return Resources::Offline;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        // The image depends on the shared beat at the moment of drawing, so the icon blinks only
        // if it is drawn again on each beat.
        return TwinkTimer::global()->isTwinkOn() ? Resources::Connecting1 : Resources::Connecting2;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        return isMyOperatorAway() ? Resources::Away : Resources::Online;
    }
    qCritical().noquote() << "Unhandled case:" << state.name();
    return Resources::Offline;
}

QImage IconDrawer::drawTextTag(const QString& text, const QColor& textColor, const QColor& backgroundColor) const
{
    QImage textImage(m_iconSize, QImage::Format_ARGB32_Premultiplied);
    textImage.fill(0);
    {
        QPainter painter(&textImage);
        painter.setPen(textColor);
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        PainterUtil::drawResponsiveText(textImage.rect(), 0, text, &painter);
    }
    // The text is drawn on a clear image of its own and cut to its painted pixels, so that the
    // letters themselves are centred and not the font's line box. A cut 20 wide in an icon of 32
    // starts at (32 - 20) / 2 = 6.
    const QImage cut = ImageUtil::cropSurroundingZeroSpace(textImage);

    QImage result(m_iconSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(backgroundColor);
    QPainter painter(&result);
    painter.drawImage((result.width() - cut.width()) / 2, (result.height() - cut.height()) / 2, cut);
    return result;
}

QImage IconDrawer::drawStateIcon() const
{
    return Resources::global().icon(selectSvgIcon()).toImage(m_iconSize, Qt::IgnoreAspectRatio);
}

bool IconDrawer::isMyOperatorAway() const
{
    return m_viewContext->model->myOperatorPresenceStatus == OperatorPresenceStatus::Away;
}

} // namespace system_tray_icon_impl
