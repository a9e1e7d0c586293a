#pragma once

#include "qtaux_widgets_base/maction.h"

/// Opens the options of a named profile (Ctrl+O).
class OptionsAction : public MAction
{
public:
    OptionsAction(const QString& profileName, QObject* parent);

private:
    void onTriggered();

    QString m_profileName;
};
