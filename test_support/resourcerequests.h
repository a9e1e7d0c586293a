#pragma once

#include "test_support/htmlpayloads.h"

#include <QStringList>
#include <QTextDocument>
#include <QUrl>

// Records every resource (image, style sheet, background) that a text document
// or rich-text label asks for while it lives and finds neither among the
// document's own nor, for a document that reads files, on disk, and every
// opening of the payloads' FIFO. Needs Qt Gui.
class ResourceRequests
{
public:
    ResourceRequests()
        : m_fifoOpensBefore(html_payloads::fifoOpenCount().loadRelaxed())
    {
        QTextDocument::setDefaultResourceProvider([this](const QUrl& url) {
            m_urls.append(url.toString());
            return QVariant();
        });
    }
    ~ResourceRequests() { QTextDocument::setDefaultResourceProvider(nullptr); }
    ResourceRequests(const ResourceRequests&) = delete;
    ResourceRequests& operator=(const ResourceRequests&) = delete;

    QStringList all() const
    {
        QStringList asked = m_urls;
        if (html_payloads::fifoOpenCount().loadRelaxed() != m_fifoOpensBefore)
            asked.append(html_payloads::fifoPath());
        return asked;
    }

private:
    QStringList m_urls;
    int m_fifoOpensBefore;
};
