#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

/// One request to the account web API as a value: the address and the form
/// fields in the order they are sent. It carries the password's digest, so it
/// has no text form for the log.
class WebApiRequest
{
public:
    using Field = QPair<QString, QString>;

    /// Names the API's base (scheme, host and port) for tests and the demo.
    static constexpr const char* WebApiUrlVariable = "TALVORA_WEB_API_URL";
    static const QString BuiltInApiBaseUrl;

    /// The base from WebApiUrlVariable, or the built-in one.
    static QUrl apiBaseUrl();
    /// The base a value of the variable gives: the built-in one when the value
    /// is empty, or, logged at the critical level, when it is not an https
    /// address with a host (the form carries the password's digest).
    static QUrl apiBaseUrlFrom(const QString& variableValue);

    /// `pathTemplate` holds "%1", "%2" and maybe "%3", replaced by `arguments`
    /// in that order, each percent-encoded as one path segment.
    WebApiRequest(const QString& pathTemplate, const QStringList& arguments);

    QUrl url() const { return m_url; }
    const QList<Field>& fields() const { return m_fields; }
    QStringList fieldNames() const;
    /// The value of the first field of that name; null when there is none.
    QString field(const QString& name) const;

    void addField(const QString& name, const QString& value);

    /// The fields as a URL-encoded form: every byte but the unreserved ones
    /// percent-encoded from UTF-8, so "+", "&" and "=" in values survive.
    QByteArray body() const;
    QNetworkRequest networkRequest() const;

    /// 32 lower-case hexadecimal digits of the MD5 digest of the UTF-8 bytes.
    static QString md5Hex(const QString& text);
    /// A JSON object of strings in the indented form, members by ascending
    /// name, ending with a line break.
    static QString paramsJson(const QList<Field>& members);

private:
    QUrl m_url;
    QList<Field> m_fields;
};
