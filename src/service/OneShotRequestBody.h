#pragma once

#include <QByteArray>
#include <QIODevice>

namespace bq {

// The body of a request that must reach the service at most once. The network layer reads it
// through this device; once any byte has been handed over the device refuses to rewind, so the
// layer cannot send it again on its own (after a dropped kept-alive connection, say): the call
// fails instead. It also tells whether anything was handed over, that is whether the request
// may have reached the service.
class OneShotRequestBody final : public QIODevice {
    Q_OBJECT

public:
    explicit OneShotRequestBody(QByteArray body, QObject* parent = nullptr);

    bool handedOver() const { return m_handedOver; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.size(); }
    bool seek(qint64 position) override;
    bool reset() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_body;
    qint64 m_offset = 0;
    bool m_handedOver = false;
};

} // namespace bq
