#pragma once

#include <QWidget>

class MCheckBox;
class MComboBox;
class ModelEvent;
class ViewContext;

namespace side_bar_impl {

class HeaderSwitch;

/// The current room's automatic translation: the visitor's language and
/// whether the chat server translates. A change goes to the server, and the
/// controls show what the server confirms.
class RoomAutoTranslationsConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    RoomAutoTranslationsConfigurationWidget(ViewContext* viewContext, QWidget* parent);

    MComboBox* languageBox() const { return m_languageBox; }
    MCheckBox* translationSwitch() const { return m_translationSwitch; }

public Q_SLOTS:
    void updateAvailableLanguages();
    void updateFromModel();
    void onModelEvent(const ModelEvent& event);
    void onControlsStateChanged();

private:
    ViewContext* m_viewContext; // Not owned.
    MComboBox* m_languageBox; // Owned (child).
    MCheckBox* m_translationSwitch; // Owned (child).
};

/// The collapsible "Automatic Translation" section of the side bar.
class RoomAutoTranslationsWidget : public QWidget
{
    Q_OBJECT

public:
    static const QString UiPrefsGroup;

    RoomAutoTranslationsWidget(ViewContext* viewContext, QWidget* parent);
    ~RoomAutoTranslationsWidget() override;

    HeaderSwitch* header() const { return m_header; }
    RoomAutoTranslationsConfigurationWidget* configurationWidget() const { return m_configurationWidget; }

    void loadUiPrefs();
    void saveUiPrefs();

private:
    ViewContext* m_viewContext; // Not owned.
    HeaderSwitch* m_header; // Owned (child).
    RoomAutoTranslationsConfigurationWidget* m_configurationWidget; // Owned (child).
};

} // namespace side_bar_impl
