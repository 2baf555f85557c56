#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A self-signed certificate for 127.0.0.1 with its key, made by openssl in a temporary folder;
// `made` is false when openssl is missing or failed.
class TestCertificate {
public:
    TestCertificate()
        : certificate(m_folder.filePath(QStringLiteral("cert.pem"))), key(m_folder.filePath(QStringLiteral("key.pem")))
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        made = !openssl.isEmpty()
            && QProcess::execute(openssl,
                                 {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                  QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                  QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                  QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate})
                == 0;
    }

    // The sim's command-line options that serve TLS with this certificate.
    QStringList simArguments() const
    {
        return {QStringLiteral("--tls-cert"), certificate, QStringLiteral("--tls-key"), key};
    }

private:
    QTemporaryDir m_folder;

public:
    const QString certificate;
    const QString key;
    bool made = false;
};
