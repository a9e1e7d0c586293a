#pragma once

#include "qtaux_widgets_base/popupbox.h"

#include <QList>
#include <QWidget>

class ActionWidget;
class MLabel;
class QAction;
class QLabel;

namespace mmenu_impl {

/// Black at alpha 0x18 on a light palette, white at alpha 0x20 on a dark one.
QColor hairlineColor(const QWidget* widget);

/// One rounded card of a menu; its rows stand top to bottom, each below a
/// hairline, and separator rows are filled with the hairline colour.
class MMenuSection : public PopupBoxSection
{
    Q_OBJECT

public:
    explicit MMenuSection(QWidget* parent);

    void addWidget(QWidget* widget);
    /// Reparents the widget into the section and puts it at the index of the rows.
    void insertWidget(int index, QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Actions side by side, the destructive ones at the right, each row centred.
class MMenuActionBar : public QWidget
{
    Q_OBJECT

public:
    MMenuActionBar(const QList<QAction*>& actions, QWidget* parent);

    const QList<ActionWidget*>& rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ActionWidget*> m_rows; // Owned through the parent chain.
};

/// A paragraph of word-wrapped text that never widens the menu.
class MMenuTextWidget : public QWidget
{
    Q_OBJECT

public:
    MMenuTextWidget(const QString& text, QWidget* parent);

    QLabel* label() const { return m_label; }
    QSize sizeHint() const override;

private:
    void applyTextColor();

    QLabel* m_label; // Owned through the parent chain.
};

/// The menu's centred, elided title; its object name is "MMenuTitleWidget".
class MMenuTitleWidget : public QWidget
{
public:
    MMenuTitleWidget(const QString& text, QWidget* parent);

    MLabel* label() const { return m_label; }

private:
    MLabel* m_label; // Owned through the parent chain.
};

} // namespace mmenu_impl
