#pragma once

#include <QString>
#include <QStringView>

namespace href_tokenizer_impl {

/// Reads a URL after the grammar of RFC 3986 to decide where it ends and
/// whether it counts: the expression that finds a URL's start cannot tell.
class HrefTokenizerUrlParser
{
public:
    /// A stretch of the input.
    struct Part
    {
        qsizetype start = 0;
        qsizetype length = 0;
        bool present = false;
    };

    /// Whether the whole grammar was read. Schemeless input starts at its
    /// host ("www.…"). What counts is isUrlValid() and url().
    bool parseUrl(QStringView input, bool schemeless);

    bool isUrlValid() const { return m_urlValid; }
    QStringView url() const { return part(m_url); }
    QStringView scheme() const { return part(m_scheme); }
    QStringView user() const { return part(m_user); }
    QStringView password() const { return part(m_password); }
    QStringView host() const { return part(m_host); }
    QStringView port() const { return part(m_port); }
    QStringView path() const { return part(m_path); }
    QStringView query() const { return part(m_query); }
    QStringView fragment() const { return part(m_fragment); }
    bool isHostIPv4() const { return m_hostIsIPv4; }
    bool isHostIPv6() const { return m_hostIsIPv6; }
    bool isHostIPvFuture() const { return m_hostIsIPvFuture; }
    const QString& errorText() const { return m_errorText; }

private:
    QStringView part(const Part& p) const { return p.present ? m_input.mid(p.start, p.length) : QStringView(); }
    /// The rest as a view.
    QStringView rest() const { return m_input.mid(m_restStart, m_restEnd - m_restStart); }
    void consume(qsizetype count) { m_restStart += count; }
    Part makePart(qsizetype start, qsizetype end) const { return Part { start, end - start, true }; }
    bool fail(const QString& errorText);

    void findTentativeQueryAndFragment();
    bool parseScheme();
    void parseUserInfo();
    bool parseHost();
    bool parseIPLiteral();
    bool parsePort();
    bool parsePath();
    void finishUrl(qsizetype end);

    QStringView m_input;
    qsizetype m_restStart = 0;
    qsizetype m_restEnd = 0;
    Part m_url;
    Part m_scheme;
    Part m_user;
    Part m_password;
    Part m_host;
    Part m_port;
    Part m_path;
    Part m_tentativeQuery;
    Part m_tentativeFragment;
    Part m_query;
    Part m_fragment;
    bool m_schemeless = false;
    bool m_hasAuthority = false;
    bool m_hostIsIPv4 = false;
    bool m_hostIsIPv6 = false;
    bool m_hostIsIPvFuture = false;
    bool m_urlValid = false;
    bool m_error = false;
    QString m_errorText;
};

} // namespace href_tokenizer_impl
