#pragma once

#include <QIcon>

namespace operator_console_app_impl {

/// The application's icon, loaded once per process.
class Resources
{
public:
    static const Resources& global();

    QIcon applicationIcon;

private:
    Resources();
};

} // namespace operator_console_app_impl
