#pragma once

#include "qtaux_gui/svgicon.h"

#include <QAction>

/// The toolkit's action: its icon is an SvgIcon re-rendered whenever its
/// palette changes; it can be marked destructive or as the default answer of
/// its box, and the widgets that show it ask `clicked` first, whose receivers
/// may cancel the trigger.
class MAction : public QAction
{
    Q_OBJECT

public:
    MAction(const SvgIcon& icon, const QString& text, QObject* parent);
    MAction(const QString& text, QObject* parent);
    explicit MAction(QObject* parent);

    void setSvgIcon(const SvgIcon& icon);
    void setDestructive(bool destructive);
    /// The answer a box proposes, shown as its default button is.
    void setDefault(bool isDefault);

    static bool isDestructive(const QAction* action);
    static bool isDefault(const QAction* action);
    static const SvgIcon& svgIcon(const QAction* action);
    /// The icon of any action as an image of the logical size at the ratio.
    static QImage createIconImage(const QAction* action, const QSize& size, double devicePixelRatio);

public Q_SLOTS:
    void applySvgIcon();

Q_SIGNALS:
    void clicked(bool* cancelTrigger);

private:
    SvgIcon m_svgIcon;
    bool m_destructive = false;
    bool m_default = false;
};
