/*
 * Builds log texts by nesting: a reply's text holds its request's, which holds the URL in log
 * form, and an error list joins the texts of its entries. URLs pass through toLogString(), and
 * errorString() swaps those that Qt wrote into its message for the same form. Enumeration values
 * get their names from Qt's meta-object data, or from a switch for the proxy type. Null pointers
 * are accepted and give "nullptr" or an empty string.
 */
#include "qtaux_network/networktostringhelper.h"

#include "qtaux_network/networkutil.h"

#include <QAuthenticator>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QSslPreSharedKeyAuthenticator>
#include <QUrl>

#include <algorithm>

namespace {

// Compiles only for enumerations registered with Qt's meta-object system. A value that has no
// enumerator comes out as its number, so the text still tells which it was.
template <typename Enum> QString enumeratorName(Enum value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString::number(int(value));
}

} // namespace

QString NetworkToStringHelper::toString(const QNetworkReply* reply)
{
    if (!reply)
        return QStringLiteral("nullptr");
    QString text = QStringLiteral("QNetworkReply[request=") + toString(reply->request());
    // Only a failed reply shows an error; one that is still running or ended well shows its
    // request alone.
    if (reply->error() != QNetworkReply::NoError)
        text += QStringLiteral(", error=") + name(reply->error()) + QStringLiteral(", errorString=") + errorString(reply);
    return text + QLatin1Char(']');
}

QString NetworkToStringHelper::toString(const QNetworkRequest& request)
{
    QString text = QStringLiteral("QNetworkRequest[");
    // Without this check a request that was given no id would be logged as id=0.
    if (NetworkUtil::hasNetworkRequestId(request))
        text += QStringLiteral("id=") + QString::number(NetworkUtil::networkRequestId(request)) + QStringLiteral(", ");
    return text + QStringLiteral("url=") + toLogString(request.url()) + QLatin1Char(']');
}

QString NetworkToStringHelper::toString(const QSslError& error)
{
    return QStringLiteral("QSslError[error=") + name(error.error()) + QStringLiteral(", errorString=") + error.errorString()
        + QLatin1Char(']');
}

// An empty list gives "{}".
QString NetworkToStringHelper::toString(const QList<QSslError>& errors)
{
    QStringList texts;
    texts.reserve(errors.size());
    for (const QSslError& error : errors)
        texts << toString(error);
    return QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString NetworkToStringHelper::toString(const QNetworkProxy& proxy)
{
    // A set password shows as six asterisks whatever its length, and an empty one as nothing, so
    // the text tells only whether there is one.
    return QStringLiteral("QNetworkProxy[type=") + name(proxy.type()) + QStringLiteral(", hostName=") + proxy.hostName()
        + QStringLiteral(", port=") + QString::number(proxy.port()) + QStringLiteral(", user=") + proxy.user()
        + QStringLiteral(", password=") + (proxy.password().isEmpty() ? QString() : QStringLiteral("******")) + QLatin1Char(']');
}

QString NetworkToStringHelper::toString(const QAuthenticator* authenticator)
{
    // Nothing of it: the user name alone already says too much in an error report.
    return authenticator ? QStringLiteral("QAuthenticator[]") : QStringLiteral("nullptr");
}

QString NetworkToStringHelper::toString(const QSslPreSharedKeyAuthenticator* authenticator)
{
    if (!authenticator)
        return QStringLiteral("nullptr");
    // The identity is raw bytes, so it is written in hex to keep the line printable: the bytes
    // "ab" become 6162. The pre-shared key is left out.
    return QStringLiteral("QSslPreSharedKeyAuthenticator[identity=") + QString::fromLatin1(authenticator->identity().toHex())
        + QLatin1Char(']');
}

QString NetworkToStringHelper::toNetworkErrorString(const QNetworkReply* reply)
{
    return toNetworkErrorString(QString(), reply);
}

// With the prefix "Login" the text runs "NETWORK_ERROR: Login; <error string>; <error name>;
// <reply>". Without a prefix the two middle parts are left out, and a failed reply's error appears
// only inside the reply's own text.
QString NetworkToStringHelper::toNetworkErrorString(const QString& prefix, const QNetworkReply* reply)
{
    if (!reply)
        return QStringLiteral("nullptr");
    QString text = QStringLiteral("NETWORK_ERROR: ");
    if (!prefix.isEmpty())
        text += prefix + QStringLiteral("; ") + errorString(reply) + QStringLiteral("; ") + name(reply->error()) + QStringLiteral("; ");
    return text + toString(reply);
}

QString NetworkToStringHelper::toLogString(const QUrl& url)
{
    // The display form always leaves out the password.
    return url.toDisplayString(QUrl::RemoveQuery);
}

QString NetworkToStringHelper::errorString(const QNetworkReply* reply)
{
    if (!reply)
        return QString();
    QString text = reply->errorString();
    // A command post's query carries the framed commands, the login with its
    // password among them, and Qt writes the whole URL into HTTP error texts.
    for (const QUrl& url : { reply->request().url(), reply->url() }) {
        if (url.isEmpty())
            continue;
        const QString safe = toLogString(url);
        // The same URL can be written decoded or percent-encoded, é as itself or as %C3%A9, and a
        // plain search finds only the exact spelling. A simple URL yields one string several
        // times, hence the removal of duplicates.
        QStringList forms = { url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString(), url.url(QUrl::PrettyDecoded),
            QString::fromUtf8(url.toEncoded()) };
        forms.removeDuplicates();
        // Longest first, so that a shorter form does not break up a longer one.
        std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& form : std::as_const(forms)) {
            // An empty form would match at every position and spread the log form through the
            // whole text; one equal to the log form needs no replacing.
            if (!form.isEmpty() && form != safe)
                text.replace(form, safe);
        }
    }
    return text;
}

QString NetworkToStringHelper::name(QNetworkReply::NetworkError error)
{
    return enumeratorName(error);
}

QString NetworkToStringHelper::name(QSslError::SslError error)
{
    return enumeratorName(error);
}

QString NetworkToStringHelper::name(QNetworkProxy::ProxyType type)
{
    // Not a registered enumeration in Qt, so spelled out here.
    switch (type) {
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("DefaultProxy");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("Socks5Proxy");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("NoProxy");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HttpProxy");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("HttpCachingProxy");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("FtpCachingProxy");
    }
    // Reached only by a value outside the enumeration. As the switch has no default label, a
    // compiler can warn about an enumerator that is not handled.
    return QString::number(int(type));
}

// Unlike the other names, this one carries its scope, as in
// "QNetworkInformation::Reachability::Online", and an unknown value gives an empty string instead
// of a number.
QString NetworkToStringHelper::name(QNetworkInformation::Reachability reachability)
{
    const char* key = QMetaEnum::fromType<QNetworkInformation::Reachability>().valueToKey(int(reachability));
    return key ? QStringLiteral("QNetworkInformation::Reachability::") + QString::fromLatin1(key) : QString();
}
