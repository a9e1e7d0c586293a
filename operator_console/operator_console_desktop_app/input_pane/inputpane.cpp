/*
 * Builds the concrete pane, so that callers need only the abstract interface.
 */
#include "input_pane/inputpane.h"

#include "input_pane/src/impl/inputpaneimpl.h"

InputPane* InputPane::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new input_pane_impl::InputPaneImpl(roomId, viewContext, parent);
}
