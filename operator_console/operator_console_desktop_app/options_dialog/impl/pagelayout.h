#pragma once

#include "qtaux_widgets_base/mcheckbox.h"

#include <QString>

class QVBoxLayout;
class QWidget;

namespace options_dialog_impl {

/// A group title of the General, Login and Regional pages and of the custom
/// proxy group: the text with one blank on each side.
QString paddedTitle(const QString& text);

/// The column of a page's groups: no margins and 10 dip between groups. The
/// page ends it with a stretch.
QVBoxLayout* createPageLayout(QWidget* page);

/// A box named for tests and the gallery.
MCheckBox* createCheckBox(const char* objectName, const QString& text, QWidget* parent, MCheckBox::Mode mode = MCheckBox::CheckBox);

} // namespace options_dialog_impl
