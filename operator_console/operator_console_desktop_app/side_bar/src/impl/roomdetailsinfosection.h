#pragma once

#include <QList>
#include <QWidget>

namespace side_bar_impl {

class RoomDetailsInfoWidget;

/// A section of the room details pane made of icon rows: it shows the rows
/// that have a text and hides itself when none has.
class RoomDetailsInfoSection : public QWidget
{
    Q_OBJECT

public:
    using Title = const QString& (*)();

    void clear();
    void setupVisibility();
    /// The block of "Copy Room Details": the title, then the text of every shown row.
    QString toPlainText() const;
    const QList<RoomDetailsInfoWidget*>& rows() const { return m_rows; }

    /// title + " {\n\n" + each line and "\n" + "\n}".
    static QString plainTextBlock(const QString& title, const QStringList& lines);

protected:
    RoomDetailsInfoSection(int rowCount, Title title, QWidget* parent);

    /// Sets the row's text, then shows or hides what changed.
    void updateRow(int index, const QString& text);

private:
    Title m_title;
    QList<RoomDetailsInfoWidget*> m_rows; // Owned through the parent chain.
};

} // namespace side_bar_impl
