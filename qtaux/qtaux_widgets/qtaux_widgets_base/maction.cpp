/*
 * Keeps an action's SvgIcon beside the QIcon rendered from it, and holds the destructive and
 * default marks. A new icon or a palette change renders the QIcon again, and a changed mark emits
 * QAction's changed(), which makes widgets such as MButton match themselves to the action. The
 * static getters take any QAction.
 */
#include "qtaux_widgets_base/maction.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"

MAction::MAction(const SvgIcon& icon, const QString& text, QObject* parent)
    : QAction(text, parent)
{
    setSvgIcon(icon);
    connect(MPalette::instance(this), &MPalette::changed, this, &MAction::applySvgIcon);
}

MAction::MAction(const QString& text, QObject* parent)
    : MAction(SvgIcon(), text, parent)
{ }

MAction::MAction(QObject* parent)
    : MAction(SvgIcon(), QString(), parent)
{ }

void MAction::setSvgIcon(const SvgIcon& icon)
{
    if (!(icon != m_svgIcon))
        return;
    m_svgIcon = icon;
    setIcon(icon.toIcon(MPalette::instance(this)));
}

void MAction::applySvgIcon()
{
    // Renders even though the icon is the same one, which setSvgIcon() would skip: here the
    // palette has changed.
    setIcon(m_svgIcon.toIcon(MPalette::instance(this)));
}

void MAction::setDestructive(bool destructive)
{
    if (m_destructive == destructive)
        return;
    m_destructive = destructive;
    Q_EMIT changed();
}

bool MAction::isDestructive(const QAction* action)
{
    // The cast gives null for a null or a plain action, which both count as not destructive.
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction != nullptr && mAction->m_destructive;
}

void MAction::setDefault(bool isDefault)
{
    if (m_default == isDefault)
        return;
    m_default = isDefault;
    Q_EMIT changed();
}

bool MAction::isDefault(const QAction* action)
{
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction != nullptr && mAction->m_default;
}

const SvgIcon& MAction::svgIcon(const QAction* action)
{
    // The shared empty icon lets the getter return a reference for actions that have no SvgIcon.
    static const SvgIcon none;
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction != nullptr ? mAction->m_svgIcon : none;
}

QImage MAction::createIconImage(const QAction* action, const QSize& size, double devicePixelRatio)
{
    // A size of 16x16 at ratio 1.5 is rendered as 24x24 pixels and tagged with 1.5 below, so it
    // still measures 16x16 when drawn.
    const QSize pixels(qtaux_gui_impl::roundHalfAwayFromZero(size.width() * devicePixelRatio),
        qtaux_gui_impl::roundHalfAwayFromZero(size.height() * devicePixelRatio));
    const SvgIcon& icon = svgIcon(action);
    QImage image;
    if (icon.isNull()) {
        const QPixmap pixmap = action->icon().pixmap(pixels, QIcon::Normal, QIcon::Off);
        // QIcon may deliver a smaller pixmap than asked for, so it is brought to the exact size.
        if (!pixmap.isNull())
            image = pixmap.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        image = icon.toImage(pixels, Qt::IgnoreAspectRatio);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
