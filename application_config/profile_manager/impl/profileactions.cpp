/*
 * Provides the menu actions that start creating, renaming or deleting a profile, and the
 * confirmation shown before a deletion. Each action connects its own triggered signal to a slot
 * that opens the matching dialog or box, so a menu only has to add it. Rename and delete carry the
 * profile's name rather than a pointer. Nothing is deleted until the delete entry of the
 * confirmation is triggered, which calls ApplicationConfig.
 */
#include "profile_manager/impl/profileactions.h"

#include "application_config_core/applicationconfig.h"
#include "profile_manager/impl/msg.h"
#include "profile_manager/impl/profiledialogs.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QLabel>

namespace profile_manager_impl {

namespace {

// In device-independent units; it goes through DpiInfo before it is used as a width.
constexpr int QuestionWidthDip = 240;

// Starts with the object itself, so a widget passed in is returned at once. Gives null when the
// chain holds no widget. The isWidgetType() test is what makes the static cast valid.
QWidget* firstWidgetAncestor(QObject* object)
{
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

} // namespace

CreateProfileAction::CreateProfileAction(ProfileManagerNeeds* needs, QObject* parent)
    : MAction(Glyphs::squarePlus(), CreateProfileDialog::actionText(), parent)
    , m_needs(needs)
{
    connect(this, &QAction::triggered, this, &CreateProfileAction::onTriggered);
}

void CreateProfileAction::onTriggered()
{
    // The action's parent may be null or a plain QObject; the dialog is then opened without a
    // parent window.
    QWidget* widget = firstWidgetAncestor(parent());
    CreateProfileDialog::popup(m_needs, widget != nullptr ? widget->window() : nullptr);
}

RenameProfileAction::RenameProfileAction(const QString& profileName, ProfileManagerNeeds* needs, QObject* parent)
    : MAction(Glyphs::edit(), RenameProfileDialog::actionText(), parent)
    , m_profileName(profileName)
    , m_needs(needs)
{
    connect(this, &QAction::triggered, this, &RenameProfileAction::onTriggered);
}

void RenameProfileAction::onTriggered()
{
    RenameProfileDialog::popup(m_profileName, m_needs, WidgetUtil::findWindow(parent()));
}

DeleteProfileAction::DeleteProfileAction(const QString& profileName, QObject* parent)
    : MAction(Glyphs::trashCan(), Msg::delete_profile(), parent)
    , m_profileName(profileName)
{
    // Marked as what it leads to; the confirmation that follows asks first.
    setDestructive(true);
    connect(this, &QAction::triggered, this, &DeleteProfileAction::onTriggered);
}

void DeleteProfileAction::onTriggered()
{
    // The box takes a widget as its parent, so with any other parent the click is logged and
    // nothing opens.
    QObject* owner = parent();
    if (owner == nullptr || !owner->isWidgetType()) {
        qCritical() << "QWidget type parent expected";
        return;
    }
    (new DeleteProfileConfirmationBox(m_profileName, static_cast<QWidget*>(owner)))->popup();
}

DeleteProfileConfirmationBox::DeleteProfileConfirmationBox(const QString& profileName, QWidget* parent)
    : MMenu(parent)
    , m_profileName(profileName)
    , m_deleteAction(new MAction(TrCommon::del(), this))
{
    setCenterAligned(true);
    addText(createHtml());
    // A wrapped rich-text label measures its height at its widest: fixing its
    // width keeps the question from being cut off below the sentence.
    if (auto* label = findChild<QLabel*>())
        label->setFixedWidth(DpiInfo(this).dipToLogicalX(QuestionWidthDip));
    m_deleteAction->setDestructive(true);
    // Judged once, while the box is being built; the entry does not follow changes made while the
    // box is open.
    m_deleteAction->setEnabled(isDeletable(profileName));
    // The lambda holds its own copy of the name and does not reach into the box when it runs.
    connect(m_deleteAction, &QAction::triggered, this,
        [name = m_profileName] { ApplicationConfig::global()->deleteProfile(name); });
    // Red and never the proposed answer: staying is.
    auto* cancel = new MAction(TrCommon::cancel(), this);
    cancel->setDefault(true);
    addActions({ m_deleteAction, cancel }, Qt::Horizontal);
}

// An unknown name is not deletable either. With two profiles, one active and one closed, the
// closed one may go but the active one may not; once both are active, either may.
bool DeleteProfileConfirmationBox::isDeletable(const QString& profileName)
{
    const ApplicationConfig* config = ApplicationConfig::global();
    const Profile* profile = config->findProfile(profileName);
    if (profile == nullptr || config->profiles().size() < 2)
        return false;
    return !(profile->isActive() && config->profiles().activeProfiles().size() <= 1);
}

QString DeleteProfileConfirmationBox::createHtml() const
{
    // The name is escaped before the bold tags are added, so an angle bracket in it is shown as
    // typed while the tags still take effect.
    const QString sentence = Msg::profile_will_be_deleted().arg(QStringLiteral("<b>") + m_profileName.toHtmlEscaped() + QStringLiteral("</b>"));
    return QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p>") + sentence + QStringLiteral(".</p><p>")
        + TrCommon::areYouSure() + QStringLiteral("</p></body></html>");
}

} // namespace profile_manager_impl
