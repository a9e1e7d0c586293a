/*
 * Paints the ordinary button and, while uploads are running, a progress bar over it. Nothing is
 * cached here: each paint reads the pool, and the pool's list signal schedules the next one.
 */
#include "files_transfer_dialog/src/impl/filestransferbutton.h"

#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "files_transfer_dialog/src/impl/resources.h"
#include "qtaux_gui/mpalette.h"

#include <QPainter>

namespace files_transfer_dialog_impl {

const QColor FilesTransferButton::barColor = QColor(0x3a, 0xce, 0x3a);

FilesTransferButton::FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent)
    : MButton(Resources::global().filesTransferButtonIcon, parent)
    , m_pool(pool)
{
    setObjectName(QStringLiteral("FilesTransferButton"));
    setToolTip(Msg::fileTransferManager());
    connect(pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this, qOverload<>(&QWidget::update));
}

void FilesTransferButton::paintEvent(QPaintEvent* event)
{
    MButton::paintEvent(event);
    // Queued or failed transfers alone leave the button plain.
    if (m_pool->filesTransferCount() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.9);
    painter.setPen(Qt::NoPen);
    const int w = width();
    const int h = height();
    // For a 48 by 48 button this is x 8, y 37, 32 wide and 7 high.
    const QRect track(8, h - 5 - h / 8, w - 16, h / 8 + 1);
    // The track is a faint ink of the window's mode: white glared on a dark button.
    painter.setBrush(MPalette::instance(this)->text(4));
    painter.drawRoundedRect(track, 2, 2);
    QRect bar = track;
    // Multiplied before dividing to keep the integer precision: 32 pixels at 60 percent give 19.
    bar.setWidth((w - 16) * m_pool->filesTransferProgress() / 100);
    painter.setBrush(barColor);
    painter.drawRoundedRect(bar, 2, 2);
}

} // namespace files_transfer_dialog_impl
