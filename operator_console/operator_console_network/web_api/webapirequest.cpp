/*
 * Builds the address and the form body of one web API request. The base address comes from an
 * environment variable or the built-in constant, the constructor appends the filled-in path
 * template, and fields added afterwards are turned into the body in the order they were added. The
 * two static helpers at the end prepare field values and do not touch the request.
 */
#include "web_api/webapirequest.h"

#include "qtaux_network/networkutil.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

const QString WebApiRequest::BuiltInApiBaseUrl = QStringLiteral("https://api.talvora.com");

QUrl WebApiRequest::apiBaseUrl()
{
    return apiBaseUrlFrom(qEnvironmentVariable(WebApiUrlVariable));
}

QUrl WebApiRequest::apiBaseUrlFrom(const QString& variableValue)
{
    const QUrl builtIn(BuiltInApiBaseUrl);
    if (variableValue.isEmpty())
        return builtIn;
    QUrl url(variableValue, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment()) {
        // User info, query and fragment are left out of the logged address, since a rejected value
        // may carry a password there.
        qCritical().noquote() << QStringLiteral("Ignored %1: not an https:// address with a host: %2")
                                     .arg(QString::fromLatin1(WebApiUrlVariable),
                                         url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return builtIn;
    }
    // The resource paths start with "/".
    QString path = url.path();
    // Prevents a double slash at the join: a base path "/v1//" becomes "/v1", and a lone "/"
    // becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url;
}

WebApiRequest::WebApiRequest(const QString& pathTemplate, const QStringList& arguments)
{
    // One pass over the template, so that a "%2" inside a login stays text,
    // and every argument stays one path segment.
    QString encodedPath;
    // With the template "/a/%1/%2" and the arguments "x%2" and "y" the result is "/a/x%252/y";
    // replacing in turn would have put "y" inside the first argument as well.
    for (qsizetype i = 0; i < pathTemplate.size(); ++i) {
        const QChar c = pathTemplate.at(i);
        if (c == QLatin1Char('%') && i + 1 < pathTemplate.size() && pathTemplate.at(i + 1).isDigit()) {
            const int index = pathTemplate.at(i + 1).digitValue() - 1;
            // A number without an argument, such as "%0" or "%3" when two are given, is copied
            // into the path as it stands.
            if (index >= 0 && index < arguments.size()) {
                // A "/" in an argument becomes "%2F", so it cannot start another path segment.
                encodedPath += QString::fromLatin1(QUrl::toPercentEncoding(arguments.at(index)));
                ++i;
                continue;
            }
        }
        encodedPath += c;
    }
    // The environment is read for each request made, so a changed variable affects later requests
    // but not existing ones.
    const QUrl base = apiBaseUrl();
    // The path is already encoded, so the parts are joined as encoded bytes; setting it as a
    // decoded path would treat the escapes differently. Strict parsing makes the URL invalid when
    // a "%" is not followed by two hexadecimal digits.
    m_url = QUrl::fromEncoded(base.toEncoded() + encodedPath.toLatin1(), QUrl::StrictMode);
}

QStringList WebApiRequest::fieldNames() const
{
    QStringList names;
    for (const Field& field : m_fields)
        names.append(field.first);
    return names;
}

QString WebApiRequest::field(const QString& name) const
{
    for (const Field& field : m_fields) {
        if (field.first == name)
            return field.second;
    }
    return QString();
}

void WebApiRequest::addField(const QString& name, const QString& value)
{
    m_fields.append({ name, value });
}

QByteArray WebApiRequest::body() const
{
    QByteArray body;
    for (const Field& field : m_fields) {
        if (!body.isEmpty())
            body += '&';
        // A space becomes "%20" and "+" becomes "%2B", so a form decoder that reads "+" as a space
        // still gets the right value.
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

QNetworkRequest WebApiRequest::networkRequest() const
{
    QNetworkRequest request(m_url);
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    // The form carries the password's digest: no redirect is followed, one
    // ends the request with an error. And the answer's header is limited.
    NetworkUtil::limitReplyHeader(&request);
    return request;
}

QString WebApiRequest::md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString WebApiRequest::paramsJson(const QList<Field>& members)
{
    QJsonObject object;
    // Inserting an existing name replaces its value, so the last duplicate wins here, whereas
    // field() returns the first.
    for (const Field& member : members)
        object.insert(member.first, member.second);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}
