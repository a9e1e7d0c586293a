#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/adaptivelayoutwidgetlist.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"
#include "qtaux_widgets_top/src/impl/msg.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QVBoxLayout>

SelectFontFamilyDialog::SelectFontFamilyDialog(bool fixedPitchOnly, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(qtaux_widgets_top_impl::Msg::selectFontFamily() + QGuiApplication::applicationDisplayName());
    auto* list = new AdaptiveLayoutWidgetList(5, nullptr);
    list->setObjectName(QStringLiteral("fontFamilyList"));
    QList<QWidget*> tiles;
    for (const QString& family : QFontDatabase::families()) {
        if (fixedPitchOnly && !QFontDatabase::isFixedPitch(family))
            continue;
        auto* tile = new FontFamilyPreviewWidget(family, list);
        connect(tile, &FontFamilyPreviewWidget::clicked, this, [this, family] { onFontFamilyPreviewWidgetClicked(family); });
        tiles.append(tile);
    }
    list->addWidgets(tiles);
    auto* scrollArea = new MScrollArea(list, this);
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.dipToLogicalX(2), dpi.dipToLogicalY(2), dpi.dipToLogicalX(2), dpi.dipToLogicalY(2));
    layout->addWidget(scrollArea);
}

void SelectFontFamilyDialog::onFontFamilyPreviewWidgetClicked(const QString& fontFamily)
{
    emit done(fontFamily);
    deleteLater();
}
