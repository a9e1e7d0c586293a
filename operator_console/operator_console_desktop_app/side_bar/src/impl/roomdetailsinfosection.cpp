/*
 * Builds a column of icon rows and keeps its visibility in step with their texts. A change of text
 * made through updateRow() or clear() ends in setupVisibility(), and code that writes to a row
 * directly has to call it as well. Copying walks the same rows and skips the empty ones.
 */
#include "side_bar/src/impl/roomdetailsinfosection.h"

#include "side_bar/src/impl/roomdetailsinfowidget.h"
#include "side_bar/src/impl/sidebarindentations.h"

#include "qtaux_gui/dpiinfo.h"

#include <QVBoxLayout>

namespace side_bar_impl {

RoomDetailsInfoSection::RoomDetailsInfoSection(int rowCount, Title title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
{
    const SideBarIndentations indentations { DpiInfo(this) };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(indentations.rowSpacing);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(indentations.margins);
    inner->setSpacing(indentations.rowSpacing);
    outer->addLayout(inner);
    for (int i = 0; i < rowCount; ++i) {
        auto* row = new RoomDetailsInfoWidget(this);
        m_rows.append(row);
        inner->addWidget(row);
    }
    // The rows start without text, so a new section starts hidden.
    setupVisibility();
}

void RoomDetailsInfoSection::clear()
{
    for (RoomDetailsInfoWidget* row : std::as_const(m_rows))
        row->clear();
    setupVisibility();
}

void RoomDetailsInfoSection::setupVisibility()
{
    bool anyShown = false;
    for (RoomDetailsInfoWidget* row : std::as_const(m_rows)) {
        row->setVisible(!row->isEmpty());
        // Asks the row for its text, not isVisible(), which is false for every row while the
        // section itself is hidden and would keep it hidden for good.
        anyShown = anyShown || !row->isEmpty();
    }
    setVisible(anyShown);
}

QString RoomDetailsInfoSection::toPlainText() const
{
    QStringList lines;
    for (const RoomDetailsInfoWidget* row : m_rows) {
        if (!row->isEmpty())
            lines.append(row->plainText());
    }
    return plainTextBlock(m_title(), lines);
}

QString RoomDetailsInfoSection::plainTextBlock(const QString& title, const QStringList& lines)
{
    // The title "Location" with the line "Paris" gives "Location {", an empty line, "Paris", an
    // empty line and "}".
    QString text = title + QStringLiteral(" {\n\n");
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text + QStringLiteral("\n}");
}

void RoomDetailsInfoSection::updateRow(int index, const QString& text)
{
    // The index must be below the row count given to the constructor; at() does not extend the
    // list.
    m_rows.at(index)->setText(text);
    setupVisibility();
}

} // namespace side_bar_impl
