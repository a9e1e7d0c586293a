#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_top/src/impl/msg.h"

using qtaux_widgets_top_impl::Msg;

UnsavedChangesBox::UnsavedChangesBox(QWidget* parent)
    : MMenu(parent)
    , m_saveAction(new MAction(TrCommon::save(), this))
    , m_dontSaveAction(new MAction(TrCommon::dontSave(), this))
{
    addTitle(Msg::unsavedChanges());
    setCenterAligned(true);
    const QString lineBreak = QStringLiteral("\r\n");
    addText(lineBreak + Msg::youHaveUnsavedChanges() + lineBreak);
    addActions({ m_saveAction, m_dontSaveAction }, Qt::Horizontal);
    connect(m_saveAction, &QAction::triggered, this, [this] { emit done(true); });
    connect(m_dontSaveAction, &QAction::triggered, this, [this] { emit done(false); });
}
