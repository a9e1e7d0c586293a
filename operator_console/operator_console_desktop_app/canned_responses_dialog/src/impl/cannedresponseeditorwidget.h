#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CannedResponsesView;
class MButton;
class QLineEdit;
class QTextEdit;
class QVBoxLayout;
class ViewContext;
struct NetworkEvent;

namespace canned_responses_dialog_impl {

/// Creates a response in the operator's group selected in the tree: the
/// title is sent as "[group path] title".
class CannedResponseCreateWidget : public QWidget
{
public:
    CannedResponseCreateWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent);

    void setTitle(const QString& title);
    void setText(const QString& text);
    void focusTitleEdit();
    void clear();
    /// The title the button sends: the group path put before the typed title.
    static QString composeTitle(const QString& groupPath, const QString& typedTitle);

    const QString& groupPath() const { return m_groupPath; }
    MButton* createButton() const { return m_createButton; }

private:
    void createControls();
    void updateControls();
    void layoutControls();
    void onCurrentPathChanged();
    void onNetworkEvent(const NetworkEvent& event);
    void onCreateButtonClicked();

    ViewContext* const m_viewContext; // Not owned.
    CannedResponsesView* const m_view; // Not owned.
    QString m_groupPath;
    QLineEdit* m_titleEdit = nullptr; // Owned (child).
    QTextEdit* m_textEdit = nullptr; // Owned (child).
    MButton* m_createButton = nullptr; // Owned (child).
};

/// Changes the full title and the text of one response.
class CannedResponseUpdateWidget : public QWidget
{
public:
    CannedResponseUpdateWidget(ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId, QWidget* parent);

    const QString& cannedResponseId() const { return m_cannedResponseId; }

private:
    void createControls();
    void updateControls();
    void layoutControls();
    void onNetworkEvent(const NetworkEvent& event);
    void onUpdateButtonClicked();

    ViewContext* const m_viewContext; // Not owned.
    CannedResponsesView* const m_view; // Not owned.
    const QString m_cannedResponseId;
    QLineEdit* m_titleEdit = nullptr; // Owned (child).
    QTextEdit* m_textEdit = nullptr; // Owned (child).
    MButton* m_saveButton = nullptr; // Owned (child).
    MButton* m_cancelButton = nullptr; // Owned (child).
};

/// The lower pane of the canned responses window: the create form, or the
/// update form of one response.
class CannedResponseEditorWidget : public QWidget
{
    Q_OBJECT

public:
    /// How far the splitter's boundary strip reaches into the panel.
    static constexpr int BoundaryOverlapInDip = 10;

    CannedResponseEditorWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent);
    ~CannedResponseEditorWidget() override;

    void setupCreateWidget();
    void setupUpdateWidget(const QString& cannedResponseId);
    QWidget* currentForm() const { return m_form.data(); }

public Q_SLOTS:
    void onCreateCannedResponseRequested(const QString& title, const QString& text);

private:
    QVBoxLayout* recreateLayout();

    ViewContext* const m_viewContext; // Not owned.
    CannedResponsesView* const m_view; // Not owned.
    QPointer<QWidget> m_form; // Owned (child).
};

} // namespace canned_responses_dialog_impl
