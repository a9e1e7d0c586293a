#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/adaptivelayoutwidgetlist.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"
#include "qtaux_widgets_top/src/impl/msg.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

SelectFontFamilyDialog::SelectFontFamilyDialog(bool fixedPitchOnly, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(qtaux_widgets_top_impl::Msg::selectFontFamily() + QGuiApplication::applicationDisplayName());
    auto* list = new AdaptiveLayoutWidgetList(5, nullptr);
    list->setObjectName(QStringLiteral("fontFamilyList"));
    QList<QWidget*> tiles;
    for (const QString& family : families(fixedPitchOnly)) {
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

QStringList SelectFontFamilyDialog::families(bool fixedPitchOnly)
{
    static const QRegularExpression foundry(QStringLiteral("^(.+) \\[[^\\]]*\\]$"));
    QStringList result;
    QSet<QString> seen;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || (fixedPitchOnly && !QFontDatabase::isFixedPitch(family)))
            continue;
        const QRegularExpressionMatch match = foundry.match(family);
        const QString name = match.hasMatch() ? match.captured(1).trimmed() : family;
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            result.append(name);
        }
    }
    // A generic name ("Serif", "Monospace") stands for a family of the list: only that family shows.
    QStringList shown;
    for (const QString& name : std::as_const(result)) {
        const QString resolved = QFontInfo(QFont(name)).family();
        if (resolved.compare(name, Qt::CaseInsensitive) == 0 || !seen.contains(resolved.toCaseFolded()))
            shown.append(name);
    }
    return shown;
}

void SelectFontFamilyDialog::onFontFamilyPreviewWidgetClicked(const QString& fontFamily)
{
    emit done(fontFamily);
    deleteLater();
}
