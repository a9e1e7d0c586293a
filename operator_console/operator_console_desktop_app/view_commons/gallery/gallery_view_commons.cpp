// The console's table look in the screenshot gallery: the custom-drawn first
// column with icons, a selected row over a model background, a coloured text
// and long texts elided.

#include "screenshot_gallery/gallery.h"

#include "view_commons/styleditemdelegate.h"
#include "view_commons/styledtableview.h"

#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QStandardItemModel>

namespace {

// The circle is 12 pixels wide and starts at (1, 1), so one clear pixel is left on each side of
// the 14-pixel square for the smoothed edge.
QPixmap dot(const QColor& color)
{
    QPixmap pixmap(14, 14);
    // A new pixmap's content is undefined, so without this fill the corners around the circle
    // could show anything.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, 12, 12));
    return pixmap;
}

// The initialiser runs during static initialisation, before main. The pixmaps and widgets need a
// running application, so they are made inside the callback and must not move out to namespace
// scope.
[[maybe_unused]] const bool tableState = gallery::registerState("view_commons", "table", [](QWidget* host) {
    struct Row
    {
        const char* name;
        const char* location;
        const char* page;
        const char* time;
    };
    // The loop below picks rows by position: 1 and 3 get a background, 5 a text colour, and 3 is
    // selected. Inserting a row shifts these.
    const Row rows[] = {
        { "Visitor 1042", "Berlin, Germany", "https://shop.example.com/cart?step=payment&currency=EUR", "00:12:40" },
        { "Anna Schmidt", "Munich, Germany", "https://shop.example.com/products/blue-winter-jacket", "00:03:05" },
        { "Visitor 1044", "Lyon, France", "https://shop.example.com/", "00:00:41" },
        { "Nguyễn Văn An", "Hanoi, Viet Nam", "https://shop.example.com/help/returns", "00:21:17" },
        { "A visitor whose name is far too long for the column", "São Paulo, Brazil", "https://shop.example.com/search?q=boots",
            "01:02:09" },
        { "Visitor 1047", "Toronto, Canada", "https://shop.example.com/checkout", "00:07:52" },
        { "李娜", "Shanghai, China", "https://shop.example.com/zh/", "00:00:09" },
    };
    auto* model = new QStandardItemModel(0, 4, host);
    model->setHorizontalHeaderLabels(
        { QStringLiteral("Name"), QStringLiteral("Location"), QStringLiteral("Current page"), QStringLiteral("Time on site") });
    const QColor dots[] = { QColor(52, 199, 89), QColor(255, 149, 0), QColor(142, 142, 147) };
    int index = 0;
    for (const Row& row : rows) {
        QList<QStandardItem*> items { new QStandardItem(QString::fromUtf8(row.name)), new QStandardItem(QString::fromUtf8(row.location)),
            new QStandardItem(QString::fromUtf8(row.page)), new QStandardItem(QString::fromUtf8(row.time)) };
        // The three colours repeat: rows 0, 3 and 6 are green, 1 and 4 orange, 2 and 5 grey.
        items[0]->setData(dot(dots[index % 3]), Qt::DecorationRole);
        // A row the model marks (a waiting chat): its background lies under the selection too.
        if (index == 1 || index == 3) {
            for (QStandardItem* item : items)
                item->setData(QBrush(QColor(255, 204, 0, 70)), Qt::BackgroundRole);
        }
        if (index == 5)
            items[0]->setData(QBrush(QColor(0, 122, 255)), Qt::ForegroundRole);
        model->appendRow(items);
        ++index;
    }
    auto* view = new StyledTableView(host);
    view->setModel(model);
    // The view does not take ownership of a column's delegate, so the view is given as its parent.
    view->setItemDelegateForColumn(0, new CustomDrawItemDelegate(view));
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setColumnWidth(0, 190);
    view->setColumnWidth(1, 140);
    view->setColumnWidth(2, 260);
    // The fixed columns take 590 of the 720 pixels, which leaves the time column at most 130.
    view->horizontalHeader()->setStretchLastSection(true);
    // Row 3 also carries the model's background, so the selection is seen over it. The model must
    // be set first, as there is no row to select before.
    view->selectRow(3);
    view->setMinimumSize(720, 236);
    host->layout()->addWidget(view);
    return host;
});

} // namespace
