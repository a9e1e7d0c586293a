#pragma once

#include "model_entities/cannedresponse.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QList>
#include <QWidget>

class MButton;
class ViewContext;

namespace canned_responses_view_impl {

class CannedResponsesTreeView;
class ContentTreeItem;

/// Two lines of a response's text, its line feeds removed, elided.
class ContentTreeItemWidgetText : public QWidget
{
public:
    static constexpr int HeightInDip = 44;

    explicit ContentTreeItemWidgetText(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    /// The first line, and the rest elided to the second line; empty for no text.
    QString shownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

/// Link-like buttons: link colour, underlined under the pointer or with the focus.
class ContentTreeItemWidgetButtonStyle : public MButtonStyleLight
{
public:
    static ContentTreeItemWidgetButtonStyle* global();

    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    QMargins paddingInDip() const override;
    double borderRadiusInDip() const override;
};

/// The content row under an expanded title: the preview and the buttons
/// Insert, Send, Copy and, for the operator's own responses, Update and Delete.
class ContentTreeItemWidget : public QWidget
{
public:
    /// Its parent is the row's tree.
    ContentTreeItemWidget(ViewContext* viewContext, const CannedResponse& cannedResponse, ContentTreeItem* row);

    void updateButtonsState();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MButton* insertButton() const { return m_insertButton; }
    MButton* sendButton() const { return m_sendButton; }
    MButton* copyButton() const { return m_copyButton; }
    /// Null unless the response is the operator's own.
    MButton* updateButton() const { return m_updateButton; }
    MButton* deleteButton() const { return m_deleteButton; }

private:
    MButton* createButton(const QString& text, const char* objectName);
    void createControls();
    void layoutControls();
    CannedResponsesTreeView* tree() const;
    QList<MButton*> buttons() const;
    void onUpdateButtonClicked();
    void onDeleteButtonClicked();

    ViewContext* const m_viewContext; // Not owned.
    const CannedResponse m_cannedResponse;
    ContentTreeItem* const m_row; // Not owned: the row outlives its widget.
    ContentTreeItemWidgetText* m_text = nullptr; // Owned (child).
    MButton* m_insertButton = nullptr; // Owned (child).
    MButton* m_sendButton = nullptr; // Owned (child).
    MButton* m_copyButton = nullptr; // Owned (child).
    MButton* m_updateButton = nullptr; // Owned (child).
    MButton* m_deleteButton = nullptr; // Owned (child).
};

} // namespace canned_responses_view_impl
