#pragma once

#include "qtaux_widgets_base/mlabel.h"

class OptionsPage;

/// The "Default" link at the top right of an options page: a click fills the
/// page with its settings' defaults, as if the operator had typed them. It
/// keeps room for itself in the page's top contents margin.
class RestoreDefaultsLabel : public MLabel
{
    Q_OBJECT

public:
    /// A child of the page.
    explicit RestoreDefaultsLabel(OptionsPage* page);
    ~RestoreDefaultsLabel() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void growPageTopMargin(int delta);

    OptionsPage* m_page; // Not owned: the parent.
};
