#pragma once

#include "qtaux_gui/recentvalues.h"
#include "qtaux_gui/svgicon.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QPushButton>

class MButtonStyleBase;
class MouseClickWatcher;
class MouseClickWatcherEvent;

/// The toolkit's button: paints itself as one prepared image (rounded
/// background, optional border, icon and text) in the colours and sizes of an
/// MButtonStyleBase, takes hover, press and click from a MouseClickWatcher and
/// can mirror an action. Its size is the size of its image.
class MButton : public QPushButton
{
    Q_OBJECT

public:
    MButton(const SvgIcon& icon, const QString& text, QWidget* parent = nullptr);
    explicit MButton(QWidget* parent = nullptr);
    MButton(const QString& text, QWidget* parent);
    MButton(const SvgIcon& icon, QWidget* parent);
    MButton(QAction* action, QWidget* parent);
    ~MButton() override;

    void setIcon(const SvgIcon& icon);
    void setText(const QString& text);
    /// Not owned; the style must outlive the button.
    void setStyle(const MButtonStyleBase* style);
    const MButtonStyleBase* buttonStyle() const { return m_style; }
    void setAction(QAction* action, bool useActionText);
    /// A button that mirrors its action's text shows it (the default) or
    /// only its icon, as a tool bar too narrow for its labels does.
    void setActionTextShown(bool shown);
    bool isActionTextShown() const { return m_actionTextShown; }
    void removeAction();
    QAction* action() const { return m_action.data(); }
    /// The button's own icon, else the bound action's.
    SvgIcon displayedIcon() const;
    void setClickOnPress(bool clickOnPress);
    /// An action that destroys something (Delete) reads in red and is never
    /// drawn as the default, so Return does not pick it unless it has focus.
    void setDestructive(bool destructive);
    bool isDestructive() const { return m_destructive; }
    void setFocusLater();
    MouseClickWatcher* mouseClickWatcher() const { return m_watcher; }

    QSize preferredSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void refresh();
    void refreshCursorStyle();
    void matchToAction();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& point) const override;
    virtual void mouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);

private Q_SLOTS:
    void onActionDestroyed();
    void onClicked();
    void onMouseHoverChanged(const MouseClickWatcherEvent& event);

private:
    // What hover and press change in the image; everything else drops all images.
    struct Look
    {
        bool hovered;
        bool down;
        qreal ratio;
        QRgb text;
        QRgb icon;
        QRgb border;
        QRgb background;
        bool operator==(const Look&) const = default;
    };
    // Every hover and press shows one of very few looks: at rest, hovered, pressed.
    static constexpr int MaxLookImages = 4;

    const QImage& readyToPaintImage() const;
    Look currentLook() const;
    void dropImage();
    /// Hover and press: the image of a look shown before comes back without
    /// being built again.
    void dropImageForNewLook();

    MouseClickWatcher* m_watcher; // Owned through the parent chain.
    const MButtonStyleBase* m_style; // Not owned.
    mutable QImage m_readyToPaintImage;
    mutable Look m_readyLook {};
    // The images of the looks shown since the last drop.
    mutable RecentValues<Look, QImage, MaxLookImages> m_lookImages;
    SvgIcon m_icon;
    QPointer<QAction> m_action;
    bool m_useActionText = false;
    bool m_actionTextShown = true;
    bool m_destructive = false;
};

/// Builds the image an MButton paints.
class MButtonDrawer
{
public:
    explicit MButtonDrawer(const MButton* button);

    QImage createReadyToPaintImage() const;
    QImage createContentImage() const;
    QImage createIconImage() const;
    QImage createTextImage() const;

private:
    const MButton* m_button; // Not owned.
};
