#include "options_gui_kit/impl/apprestartrequiredbox.h"

#include "application_config_core/applicationconfig.h"
#include "options_gui_kit/impl/msg.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using options_gui_kit_impl::Msg;

namespace options_widget_impl {

AppRestartRequiredBox::AppRestartRequiredBox(QWidget* parent)
    : PopupBox(parent)
    , m_gotItAction(new MAction(TrCommon::gotIt(), this))
{
    setObjectName(QStringLiteral("appRestartRequiredBox"));
    setCenterAligned(true);
    setResizeToContents(true);
    const DpiInfo dpi(this);
    auto* section = new PopupBoxSection(this);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(dpi.dipToLogicalMargins(16, 12));
    column->setSpacing(dpi.dipToLogicalY(12));
    auto* text = new QLabel(Msg::appRestartIsRequired(), section);
    text->setObjectName(QStringLiteral("textLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* button = new MButton(section);
    button->setObjectName(QStringLiteral("gotItButton"));
    button->setAction(m_gotItAction, true);
    column->addWidget(button, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);

    connect(m_gotItAction, &QAction::triggered, this, [this] {
        hide();
        deleteLater();
    });
}

AppRestartRequiredBox::~AppRestartRequiredBox()
{
    ApplicationConfig::global()->setAppRestartRequired(false);
}

} // namespace options_widget_impl
