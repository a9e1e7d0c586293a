#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/impl/msg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using qtaux_widgets_top_impl::Msg;

UnsavedChangesBox::UnsavedChangesBox(QWidget* parent)
    : PopupBox(parent)
    , m_saveAction(new MAction(TrCommon::save(), this))
    , m_dontSaveAction(new MAction(TrCommon::dontSave(), this))
{
    setCenterAligned(true);
    setResizeToContents(true);
    const DpiInfo dpi(this);
    auto* section = new PopupBoxSection(this);
    section->setObjectName(QStringLiteral("unsavedChangesSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(dpi.dipToLogicalMargins(16, 12));
    column->setSpacing(dpi.dipToLogicalY(8));

    auto* title = new MLabel(Msg::unsavedChanges(), section);
    title->setObjectName(QStringLiteral("titleLabel"));
    FontUtil::stepFontSize(1, title);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    const QString lineBreak = QStringLiteral("\r\n");
    auto* text = new QLabel(lineBreak + Msg::youHaveUnsavedChanges() + lineBreak, section);
    text->setObjectName(QStringLiteral("textLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);

    auto* row = new QHBoxLayout;
    row->setSpacing(dpi.dipToLogicalX(8));
    row->addStretch(1);
    for (MAction* action : { m_saveAction, m_dontSaveAction }) {
        auto* button = new MButton(section);
        button->setAction(action, true);
        button->setObjectName(action == m_saveAction ? QStringLiteral("saveButton") : QStringLiteral("dontSaveButton"));
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);

    // The box goes with its answer, as a menu does after a click.
    connect(m_saveAction, &QAction::triggered, this, [this] {
        hide();
        emit done(true);
        deleteLater();
    });
    connect(m_dontSaveAction, &QAction::triggered, this, [this] {
        hide();
        emit done(false);
        deleteLater();
    });
}
