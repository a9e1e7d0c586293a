#pragma once

#include <QList>
#include <QWidget>

#include <optional>
#include <utility>

class QVBoxLayout;

namespace side_bar_impl {

class RoomDetailsTextLabel;

/// The pre-chat survey section of the room details pane: the visitor's
/// survey answers, the site's custom fields, the page the chat was started
/// from and the page the visitor looks at now.
class RoomDetailsPreChatSurveyInfo : public QWidget
{
    Q_OBJECT

public:
    /// A name already made markup by the pane, and a value from the visitor.
    using Pairs = QList<std::pair<QString, QString>>;

    explicit RoomDetailsPreChatSurveyInfo(QWidget* parent);

    void updatePreChatSurveyInfo(const Pairs& pairs);
    /// A field that reads exactly like a survey answer is left out.
    void updateCustomFieldsInfo(const Pairs& pairs);
    void updateCalledFromPageInfo(const QString& html);
    void updateCurrentPageInfo(const QString& html);
    void clear();
    void setupVisibility();
    /// The text escaped, its web addresses and e-mail addresses made links in the link colour.
    QString wrapHttpURLs(const QString& text) const;
    /// The block of "Copy Room Details": survey answers and pages, not the custom fields.
    QString toPlainText() const;

    const QList<RoomDetailsTextLabel*>& surveyLabels() const { return m_surveyLabels; }
    const QList<RoomDetailsTextLabel*>& customFieldLabels() const { return m_customFieldLabels; }
    RoomDetailsTextLabel* calledFromLabel() const { return m_calledFromLabel; }
    RoomDetailsTextLabel* currentPageLabel() const { return m_currentPageLabel; }
    QVBoxLayout* customFieldsLayout() const { return m_customFieldsLayout; }

private:
    RoomDetailsTextLabel* createPairLabel(const std::pair<QString, QString>& pair);
    static void deleteLabels(QList<RoomDetailsTextLabel*>* labels);
    /// Visitor updates come often and mostly repeat the rows: an unchanged page is not laid out again.
    static void setPageHtml(RoomDetailsTextLabel* label, const QString& html, QString* shownHtml);

    // What the rows show, so that a repeated update leaves them alone.
    Pairs m_surveyPairs;
    /// None once the answers changed: the fields are compared with them again.
    std::optional<Pairs> m_customFieldPairs;
    QString m_calledFromHtml;
    QString m_currentPageHtml;
    QVBoxLayout* m_surveyLayout; // Owned through the parent chain.
    QList<RoomDetailsTextLabel*> m_surveyLabels; // Owned through the parent chain.
    QVBoxLayout* m_customFieldsLayout; // Owned through the parent chain.
    QList<RoomDetailsTextLabel*> m_customFieldLabels; // Owned through the parent chain.
    RoomDetailsTextLabel* m_calledFromLabel; // Owned through the parent chain.
    RoomDetailsTextLabel* m_currentPageLabel; // Owned through the parent chain.
};

} // namespace side_bar_impl
