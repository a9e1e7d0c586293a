/*
 * Draws a title above a group's content without giving it a place in the group's layout. The
 * constructor reserves a top margin for the title, and resizeEvent() lays the title widget over
 * that strip. The title's colour follows the palette's change signal.
 */
#include "qtaux_widgets_middle/mgroupbox.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

constexpr int TitleGapInDip = 2;

} // namespace

MGroupBoxTitleWidget::MGroupBoxTitleWidget(QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(this))
{
    m_label->setTextElidingEnabled(true);
    QFont font = m_label->font();
    FontUtil::stepFontSize(1, &font, nullptr);
    font.setWeight(QFont::Bold);
    m_label->setFont(font);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->addStretch();
    // The signal connected below reports later changes only, so the first colour is set by hand.
    updateTitleLabelColor();
    connect(MPalette::instance(this), &MPalette::changed, this, &MGroupBoxTitleWidget::updateTitleLabelColor);
}

void MGroupBoxTitleWidget::updateTitleLabelColor()
{
    m_label->setTextColor(MPalette::instance(this)->highlightStrong);
}

MGroupBox::MGroupBox(QWidget* parent)
    : MGroupBox(QString(), parent)
{ }

MGroupBox::MGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_titleWidget(new MGroupBoxTitleWidget(this))
{
    m_titleWidget->label()->setText(title);
    setContentsMargins(0, DpiInfo(this).dipToLogicalY(TitleGapInDip) + m_titleWidget->sizeHint().height(), 0, 0);
}

void MGroupBox::setTitle(const QString& title)
{
    m_titleWidget->label()->setText(title);
}

QSize MGroupBox::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // The base hint comes from the content's layout, which knows nothing of the title widget.
    hint.setWidth(std::max(hint.width(), m_titleWidget->sizeHint().width()));
    return hint;
}

void MGroupBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The title gets the full width, so its label elides only when the group is narrower than the
    // text.
    m_titleWidget->setGeometry(0, 0, width(), m_titleWidget->sizeHint().height());
}
