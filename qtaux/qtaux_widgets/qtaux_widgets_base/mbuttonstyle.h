#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>

class MButton;
class MPalette;

/// What the colours of a framed button depend on.
struct MButtonState
{
    bool enabled = true;
    bool hovered = false;
    bool down = false;
    bool checked = false;
    /// The default button of its window, which Return clicks.
    bool isDefault = false;
    /// Drawn in red and never filled as the default.
    bool destructive = false;
};

/// The look of an MButton: a framed, filled button. Subclasses change colours
/// and sizes and announce such a change with `changed()`.
class MButtonStyleBase : public QObject
{
    Q_OBJECT

public:
    explicit MButtonStyleBase(QObject* parent = nullptr);

    static MButtonStyleBase* global();

    /// The colours of the framed look, also for push buttons the toolkit did
    /// not make, which the console's style draws the same way. A default
    /// button is filled with the selection colour, darkened where its white
    /// word needs it; the words of default and destructive buttons read at
    /// 5:1, so that their smoothed edges still read at 4.5:1.
    static QColor framedTextColor(const MPalette* palette, const MButtonState& state);
    static QColor framedBorderColor(const MPalette* palette, const MButtonState& state);
    static QColor framedBgColor(const MPalette* palette, const MButtonState& state);

    /// Invalid: the icon is drawn in the text colour only.
    virtual QColor iconColor(const MButton* button) const;
    virtual bool isTextUnderIcon() const;
    virtual QFont font(const MButton* button) const;
    virtual QColor textColor(const MButton* button) const;
    virtual QColor borderColor(const MButton* button) const;
    virtual QColor bgColor(const MButton* button) const;
    virtual QSize iconSizeInDip() const;
    virtual QMargins paddingInDip() const;
    virtual double borderWidthInDip() const;
    virtual double borderRadiusInDip() const;

Q_SIGNALS:
    void changed();
};

/// Borderless, transparent until checked or pressed, with a pointing hand.
class MButtonStyleLight : public MButtonStyleBase
{
    Q_OBJECT

public:
    explicit MButtonStyleLight(QObject* parent = nullptr);

    static MButtonStyleLight* global();

    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    QMargins paddingInDip() const override;
    double borderWidthInDip() const override;
};

/// The light style with a smaller font and icon; its users create their own.
class MButtonStyleLightSmall : public MButtonStyleLight
{
    Q_OBJECT

public:
    explicit MButtonStyleLightSmall(QObject* parent = nullptr);

    QFont font(const MButton* button) const override;
    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
};

/// The light style for the icon buttons of tool-window title bars.
class MButtonStyleTitleBar : public MButtonStyleLight
{
    Q_OBJECT

public:
    explicit MButtonStyleTitleBar(QObject* parent = nullptr);

    static MButtonStyleTitleBar* global();

    QSize iconSizeInDip() const override;
    double borderRadiusInDip() const override;
};
