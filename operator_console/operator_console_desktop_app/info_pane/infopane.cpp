/*
 * Builds an info pane that shows a placeholder text; the requests for the tab bar, a page or a
 * visitor's details do nothing, and the view context goes unused.
 */
#include "info_pane/infopane.h"

#include "view_commons/viewplaceholder.h"

namespace info_pane_impl {

// Stands in until the view is built.
class InfoPaneImpl : public InfoPane
{
public:
    explicit InfoPaneImpl(QWidget* parent)
        : InfoPane(parent)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Info pane"));
    }

    void setTabBarEnabled(bool) override { }
    void setCurrentIndex(int) override { }
    void showVisitorsDetails(qint64) override { }
};

} // namespace info_pane_impl

InfoPane* InfoPane::createImpl(ViewContext*, QWidget* parent)
{
    return new info_pane_impl::InfoPaneImpl(parent);
}
