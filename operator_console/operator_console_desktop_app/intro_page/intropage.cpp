/*
 * Gives createImpl() a page that shows only a placeholder text; the unnamed view context is
 * ignored, so the page follows no connection state.
 */
#include "intro_page/intropage.h"

#include "view_commons/viewplaceholder.h"

namespace intro_page_impl {

// Stands in until the view is built.
class IntroPageImpl : public IntroPage
{
public:
    IntroPageImpl(ViewContext*, QWidget* parent)
        : IntroPage(parent)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Intro page"));
    }
};

} // namespace intro_page_impl

IntroPage* IntroPage::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new intro_page_impl::IntroPageImpl(viewContext, parent);
}
