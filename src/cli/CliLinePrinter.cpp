/*
 * Builds tab-separated lines in one byte buffer and writes it to the stream each time it reaches
 * 64 KiB, and once more on destruction.
 */
#include "cli/CliLinePrinter.h"

#include <QString>

#include <charconv>

namespace {

constexpr qsizetype kFlushAt = 1 << 16;

} // namespace

CliLinePrinter::CliLinePrinter(std::FILE* out) : m_out(out)
{
    m_buffer.reserve(kFlushAt + 4096);
}

CliLinePrinter::~CliLinePrinter()
{
    flush();
}

void CliLinePrinter::number(qint64 value)
{
    char digits[24];
    // 24 bytes hold any qint64: at most 19 digits and a sign.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    m_buffer.append(digits, written.ptr - digits);
}

void CliLinePrinter::field(QByteArrayView utf8)
{
    m_buffer.append('\t');
    if (utf8.isValidUtf8())
        m_buffer.append(utf8);
    else
        m_buffer.append(QString::fromUtf8(utf8).toUtf8());
}

void CliLinePrinter::endLine()
{
    m_buffer.append('\n');
    // Flushing only at line ends means every chunk written is made of whole lines.
    if (m_buffer.size() >= kFlushAt)
        flush();
}

void CliLinePrinter::flush()
{
    if (!m_buffer.isEmpty())
        std::fwrite(m_buffer.constData(), 1, static_cast<size_t>(m_buffer.size()), m_out);
    m_buffer.clear();
    std::fflush(m_out);
}
