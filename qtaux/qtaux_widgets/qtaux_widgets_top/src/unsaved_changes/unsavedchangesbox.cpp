#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_top/src/impl/msg.h"

using qtaux_widgets_top_impl::Msg;

UnsavedChangesBox::UnsavedChangesBox(QWidget* parent)
    : MMenu(parent)
    , m_saveAction(new MAction(TrCommon::save(), this))
    , m_dontSaveAction(new MAction(TrCommon::dontSave(), this))
    , m_cancelAction(new MAction(TrCommon::cancel(), this))
{
    m_saveAction->setDefault(true);
    // Throwing the changes away is the destructive answer: red, never the default.
    m_dontSaveAction->setDestructive(true);
    addTitle(Msg::unsavedChanges());
    setCenterAligned(true);
    const QString lineBreak = QStringLiteral("\r\n");
    addText(lineBreak + Msg::youHaveUnsavedChanges() + lineBreak);
    // Staying is an answer the box shows, not only Escape or a click beside it.
    addActions({ m_saveAction, m_dontSaveAction, m_cancelAction }, Qt::Horizontal);
    connect(m_saveAction, &QAction::triggered, this, [this] { emit done(true); });
    connect(m_dontSaveAction, &QAction::triggered, this, [this] { emit done(false); });
}
