#pragma once

#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mgroupbox.h"

#include <QList>
#include <QString>


namespace options_dialog_impl {

/// A titled group of a page holding the given widgets in a column; more can
/// be added to its layout.
MGroupBox* createGroup(const QString& title, const QList<QWidget*>& widgets, QWidget* page);

/// A check box or radio button at the end of a group's column. Radio buttons
/// of one group are exclusive among themselves.
MCheckBox* addCheckBox(MGroupBox* group, const char* objectName, const QString& text, MCheckBox::Mode mode = MCheckBox::CheckBox);

} // namespace options_dialog_impl
