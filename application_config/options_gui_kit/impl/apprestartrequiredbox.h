#pragma once

#include "qtaux_widgets_middle/mmenu/mmenu.h"

class MAction;

namespace options_widget_impl {

/// Tells the operator that an applied option takes effect only after a
/// restart, centred in the window. "Got it" deletes the box; its end clears
/// the application's restart-required flag.
class AppRestartRequiredBox : public MMenu
{
    Q_OBJECT

public:
    explicit AppRestartRequiredBox(QWidget* parent);
    ~AppRestartRequiredBox() override;

    MAction* gotItAction() const { return m_gotItAction; }

private:
    MAction* m_gotItAction; // Owned through the parent chain.
};

} // namespace options_widget_impl
