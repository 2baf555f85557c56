#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdio>

// Tab-separated lines written to standard output through one buffer: the numbers and UTF-8
// texts go in as bytes, so a listing of a million rows costs no string per row.
class CliLinePrinter final {
public:
    explicit CliLinePrinter(std::FILE* out = stdout);
    ~CliLinePrinter();
    CliLinePrinter(const CliLinePrinter&) = delete;
    CliLinePrinter& operator=(const CliLinePrinter&) = delete;

    // The first field of a line.
    void number(qint64 value);
    // A further field, after a tab. Bytes that are not UTF-8 are printed as the text streams
    // print them (with replacement characters).
    void field(QByteArrayView utf8);
    void endLine();
    void flush();

private:
    std::FILE* m_out;
    QByteArray m_buffer;
};
