#pragma once

#include "qtaux_gui/svgicon.h"

#include <QWidget>

class QLabel;

namespace side_bar_impl {

class RoomDetailsTextLabel;

/// One row of the room details pane: an icon, whose tool tip names the row,
/// and a text.
class RoomDetailsInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomDetailsInfoWidget(QWidget* parent);

    /// Scaled smoothly to the width, keeping its proportions.
    void setIcon(const QImage& image, int widthInDip);
    /// Drawn at that size in the palette's label colour, again when the palette changes.
    void setIcon(const SvgIcon& icon, const QSize& sizeInDip);
    void setIconTooltip(const QString& text);
    /// Shown as it stands: values from a visitor or the service are never markup.
    void setText(const QString& text);
    /// Markup the pane built, with every outside value escaped in it.
    void setHtml(const QString& html);
    bool isEmpty() const;
    QString plainText() const;
    /// Empties the text; the icon stays.
    void clear();

    QLabel* iconLabel() const { return m_iconLabel; }
    RoomDetailsTextLabel* textLabel() const { return m_textLabel; }

private:
    void renderSvgIcon();
    /// Visitor updates come often and mostly repeat the rows: an unchanged text is not laid out again.
    void setContent(const QString& content, bool isHtml);

    QLabel* m_iconLabel; // Owned through the parent chain.
    RoomDetailsTextLabel* m_textLabel; // Owned through the parent chain.
    QString m_content;
    bool m_isHtml = false;
    SvgIcon m_svgIcon;
    QSize m_svgIconSizeInDip;
};

} // namespace side_bar_impl
