/*
 * A read-only, unbuffered device over an in-memory body. readData copies from m_offset and marks
 * the body handed over on the first non-empty read; from then on seek refuses any position before
 * the current offset, so reset fails.
 */
#include "service/OneShotRequestBody.h"

#include <cstring>

namespace bq {

OneShotRequestBody::OneShotRequestBody(QByteArray body, QObject* parent) : QIODevice(parent), m_body(std::move(body))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneShotRequestBody::seek(qint64 position)
{
    // Forward seeks stay allowed after the hand-over: with 100 bytes and 40 read, seek(60)
    // succeeds but seek(0) fails.
    if ((m_handedOver && position < m_offset) || position < 0 || position > m_body.size() || !QIODevice::seek(position))
        return false;
    m_offset = position;
    return true;
}

bool OneShotRequestBody::reset()
{
    return seek(0);
}

qint64 OneShotRequestBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_body.size() - m_offset);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_body.constData() + m_offset, static_cast<size_t>(count));
    m_offset += count;
    m_handedOver = true;
    return count;
}

qint64 OneShotRequestBody::writeData(const char*, qint64)
{
    return -1;
}

} // namespace bq
