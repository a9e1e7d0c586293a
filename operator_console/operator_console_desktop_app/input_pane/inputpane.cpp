#include "input_pane/inputpane.h"

#include "view_commons/viewplaceholder.h"

namespace input_pane_impl {

// Stands in until the view is built.
class InputPaneImpl : public InputPane
{
public:
    InputPaneImpl(QWidget* parent)
        : InputPane(parent)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Input pane"));
    }

    void insertPlainText(const QString&) override { }
};

} // namespace input_pane_impl

InputPane* InputPane::createImpl(qint64, ViewContext*, QWidget* parent)
{
    return new input_pane_impl::InputPaneImpl(parent);
}
