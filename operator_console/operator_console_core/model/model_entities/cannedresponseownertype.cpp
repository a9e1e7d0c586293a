/*
 * Turns a plain number into an owner type; the case labels decide which numbers pass, so a new
 * enumerator needs one too.
 */
#include "model_entities/cannedresponseownertype.h"

#include <QDebug>

CannedResponseOwnerType CannedResponseOwnerType::fromInt(int value)
{
    switch (value) {
    case CompanyOwner:
    case DepartmentOwner:
    case OperatorOwner:
        return CannedResponseOwnerType(Value(value));
    }
    qCritical().noquote() << "Unexpected intValue:" << value;
    return CannedResponseOwnerType(CompanyOwner);
}
