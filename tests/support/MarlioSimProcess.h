#pragma once

#include "service/ServiceConfig.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real marlio-sim on a free loopback port, with its state in a temporary folder (or a given
// one), stopped when the object goes away, and also when the test process dies.
class MarlioSimProcess final {
public:
    MarlioSimProcess();
    ~MarlioSimProcess();

    // Starts the sim with `arguments` added to its command line; false (with the sim's output in
    // lastOutput()) when it did not come up.
    bool start(const QStringList& arguments = {});
    void stop();
    bool isRunning() const;

    QString baseUrl() const { return m_baseUrl; }
    bq::ServiceConfig config() const;
    QString dataDir() const { return m_dataDir.path(); }
    QString lastOutput() const { return m_output; }

    // The control addresses of the sim.
    bool injectFaults(const QString& plan);
    bool clearFaults();
    bool setToolVersion(int version);

    // What the sim holds for a seller: one entry per listing, in the order they came.
    struct Listing {
        int productId = 0;
        int sellerId = 0; // the seller's own id the listing was sent with
        QString title;
    };
    QList<Listing> listings(const QString& user) const;
    // Those that came after the listing `productId` (the seed data's listings left out).
    QList<Listing> listingsAfter(const QString& user, int productId) const;
    int lastProductId(const QString& user) const;

    // A blocking HTTP request to the sim: the status (0 when no answer) and the body.
    struct Reply {
        int status = 0;
        QByteArray body;
    };
    Reply request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {}) const;

private:
    QTemporaryDir m_dataDir;
    std::unique_ptr<QProcess> m_process;
    QString m_baseUrl;
    QString m_output;
};
