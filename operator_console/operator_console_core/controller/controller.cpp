/*
 * Callers get the abstract type; the implementation is named only here.
 */
#include "controller/controller.h"

#include "controller/impl/controllerimpl.h"

Controller* Controller::createInstance(ControllerNeeds* needs, QObject* parent)
{
    return new controller_impl::ControllerImpl(needs, parent);
}
