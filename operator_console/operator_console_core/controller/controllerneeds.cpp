/*
 * Keeps the two borrowed pointers for the object's whole life.
 */
#include "controller/controllerneeds.h"

ControllerNeeds::ControllerNeeds(Model* model, Network* network, QObject* parent)
    : QObject(parent)
    , m_pModel(model)
    , m_pNetwork(network)
{ }
