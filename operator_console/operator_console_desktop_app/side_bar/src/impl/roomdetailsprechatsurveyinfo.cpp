/*
 * Shows the survey answers, the visitor's custom fields and two page links as text labels, one
 * below the other. Answers and custom fields arrive as pairs of a markup label and a raw value,
 * and their labels are rebuilt whenever the pairs change. Custom fields that repeat an answer are
 * left out, so the answers have to be set first, and a change of answers makes the next custom
 * field update run in full. The two page labels exist throughout and are hidden while empty.
 */
#include "side_bar/src/impl/roomdetailsprechatsurveyinfo.h"

#include "qtaux_core_base/outsidetext.h"
#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/roomdetailsinfosection.h"
#include "side_bar/src/impl/roomdetailstextlabel.h"
#include "side_bar/src/impl/sidebarindentations.h"

#include "qtaux_core_middle/hreftokenizer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QVBoxLayout>

namespace side_bar_impl {

namespace {

// A link of the visitor's text becomes an anchor only where the console would open it.
bool isOpenableLink(const HrefToken& token)
{
    // Mail addresses need no further check; the scheme and host tests below concern web addresses.
    if (token.type() == HrefTokenType::EmailAddress)
        return true;
    if (token.type() != HrefTokenType::Url && token.type() != HrefTokenType::WwwUrl)
        return false;
    const QUrl url = token.toUrl();
    const QString scheme = url.scheme().toLower();
    // A scheme alone is not enough: an address without a host stays plain text.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

RoomDetailsPreChatSurveyInfo::RoomDetailsPreChatSurveyInfo(QWidget* parent)
    : QWidget(parent)
    , m_surveyLayout(new QVBoxLayout)
    , m_customFieldsLayout(new QVBoxLayout)
    , m_calledFromLabel(new RoomDetailsTextLabel(this))
    , m_currentPageLabel(new RoomDetailsTextLabel(this))
{
    setObjectName(QStringLiteral("RoomDetailsPreChatSurveyInfo"));
    m_calledFromLabel->setObjectName(QStringLiteral("calledFrom"));
    m_currentPageLabel->setObjectName(QStringLiteral("currentPage"));
    const DpiInfo dpiInfo(this);
    const SideBarIndentations indentations(dpiInfo);
    const int side = indentations.margins.left();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_surveyLayout->setSpacing(indentations.rowSpacing);
    m_surveyLayout->setContentsMargins(side, 0, indentations.margins.right(), indentations.rowSpacing);
    // The layouts were created without a parent; adding them here hands them to the outer layout,
    // which then owns them.
    outer->addLayout(m_surveyLayout);
    m_customFieldsLayout->setSpacing(indentations.rowSpacing);
    m_customFieldsLayout->setContentsMargins(side, 0, indentations.margins.right(), 0);
    outer->addLayout(m_customFieldsLayout);
    auto* pages = new QVBoxLayout;
    pages->setSpacing(indentations.rowSpacing);
    pages->setContentsMargins(side, 0, indentations.margins.right(), indentations.margins.bottom());
    pages->addWidget(m_calledFromLabel);
    pages->addWidget(m_currentPageLabel);
    outer->addLayout(pages);
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::updatePreChatSurveyInfo(const Pairs& pairs)
{
    // Talker updates can repeat the same answers; returning here keeps the existing labels.
    if (pairs == m_surveyPairs)
        return;
    m_surveyPairs = pairs;
    // The custom fields were filtered against the old answers. Forgetting their pairs makes the
    // next updateCustomFieldsInfo() filter again, even if it brings the same fields.
    m_customFieldPairs.reset();
    deleteLabels(&m_surveyLabels);
    for (const auto& pair : pairs) {
        RoomDetailsTextLabel* label = createPairLabel(pair);
        label->setObjectName(QStringLiteral("surveyRow"));
        m_surveyLabels.append(label);
        m_surveyLayout->addWidget(label);
    }
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::updateCustomFieldsInfo(const Pairs& pairs)
{
    if (m_customFieldPairs == pairs)
        return;
    m_customFieldPairs = pairs;
    deleteLabels(&m_customFieldLabels);
    for (const auto& pair : pairs) {
        RoomDetailsTextLabel* label = createPairLabel(pair);
        // Finished labels are compared, so the row has to be built before it can be judged. If the
        // survey already shows a name with the same value, the field's row is dropped.
        const bool repeatsAnswer = std::any_of(
            m_surveyLabels.cbegin(), m_surveyLabels.cend(), [label](const RoomDetailsTextLabel* answer) { return *answer == *label; });
        if (repeatsAnswer) {
            // The label is in neither the list nor the layout yet, so nothing else refers to it.
            delete label;
            continue;
        }
        label->setObjectName(QStringLiteral("customFieldRow"));
        m_customFieldLabels.append(label);
        m_customFieldsLayout->addWidget(label);
    }
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::updateCalledFromPageInfo(const QString& html)
{
    setPageHtml(m_calledFromLabel, html, &m_calledFromHtml);
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::updateCurrentPageInfo(const QString& html)
{
    setPageHtml(m_currentPageLabel, html, &m_currentPageHtml);
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::setPageHtml(RoomDetailsTextLabel* label, const QString& html, QString* shownHtml)
{
    // The caller passes the stored markup that belongs to this label; mixing up the two would make
    // later updates compare with the wrong page.
    if (html == *shownHtml)
        return;
    *shownHtml = html;
    label->setHtml(html);
}

void RoomDetailsPreChatSurveyInfo::clear()
{
    // The remembered pairs must go together with the labels. If they stayed, a next room with the
    // same answers would hit the early return and show none.
    m_surveyPairs.clear();
    m_customFieldPairs.reset();
    deleteLabels(&m_surveyLabels);
    deleteLabels(&m_customFieldLabels);
    setPageHtml(m_calledFromLabel, QString(), &m_calledFromHtml);
    setPageHtml(m_currentPageLabel, QString(), &m_currentPageHtml);
    setupVisibility();
}

void RoomDetailsPreChatSurveyInfo::setupVisibility()
{
    QMargins margins = m_customFieldsLayout->contentsMargins();
    // The gap under the custom fields is there only when the group has rows.
    margins.setBottom(m_customFieldLabels.isEmpty() ? 0 : DpiInfo(this).dipToLogicalY(4));
    m_customFieldsLayout->setContentsMargins(margins);
    m_calledFromLabel->setVisible(!m_calledFromLabel->toPlainText().isEmpty());
    m_currentPageLabel->setVisible(!m_currentPageLabel->toPlainText().isEmpty());
    // isHidden() reports what was set on the label just above. isVisible() would also depend on
    // this widget, so a hidden section could never show itself again.
    setVisible(
        !m_surveyLabels.isEmpty() || !m_customFieldLabels.isEmpty() || !m_calledFromLabel->isHidden() || !m_currentPageLabel->isHidden());
}

QString RoomDetailsPreChatSurveyInfo::wrapHttpURLs(const QString& text) const
{
    static const HrefTokenizer tokenizer;
    const QString linkColor = MPalette::instance(this)->link.name(QColor::HexRgb);
    QString html;
    // Each token becomes either an anchor or escaped text, so the result can be placed in markup
    // as it is. Links that do not pass the check remain readable as text.
    for (const HrefToken& token : tokenizer.tokenize(text))
        html += isOpenableLink(token) ? token.toHtml(linkColor) : token.text().toHtmlEscaped();
    return html;
}

QString RoomDetailsPreChatSurveyInfo::toPlainText() const
{
    QStringList lines;
    for (const RoomDetailsTextLabel* label : m_surveyLabels)
        lines.append(label->toPlainText());
    // The page labels always exist, unlike the answer labels, so the empty ones are skipped here.
    for (const RoomDetailsTextLabel* page : { m_calledFromLabel, m_currentPageLabel }) {
        if (!page->toPlainText().isEmpty())
            lines.append(page->toPlainText());
    }
    return RoomDetailsInfoSection::plainTextBlock(Msg::visitor_details(), lines);
}

RoomDetailsTextLabel* RoomDetailsPreChatSurveyInfo::createPairLabel(const std::pair<QString, QString>& pair)
{
    auto* label = new RoomDetailsTextLabel(this);
    // Label and value are outside text each: neither may turn the other around.
    label->setHtml(QStringLiteral("<p>") + pair.first + QLatin1Char(' ')
        + wrapHttpURLs(OutsideText::isolatedValue(pair.second, OutsideText::LongestWrappedValue)) + QStringLiteral("</p>"));
    return label;
}

void RoomDetailsPreChatSurveyInfo::deleteLabels(QList<RoomDetailsTextLabel*>* labels)
{
    // Deleting a label also takes it out of its layout. The list is cleared right after, so that
    // no pointer to a deleted label is left for setupVisibility() or the comparison with the
    // answers.
    qDeleteAll(*labels);
    labels->clear();
}

} // namespace side_bar_impl
