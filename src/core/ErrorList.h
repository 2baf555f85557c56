#pragma once

#include <QList>
#include <QString>

namespace bq {

// One line of a run's error list: where it happened (the listing's position in an upload run, the
// record of an import file, 0 for the whole file) and what went wrong.
struct ErrorListLine {
    int lineNo = 0;
    QString text;
};

// The error list of the last upload or import run. Each run empties it at its start; it lives
// until the next run, so the seller can still read or export it after the run's window closed.
class ErrorList {
public:
    void clear() { m_lines.clear(); }
    void append(int lineNo, const QString& text) { m_lines.append({lineNo, text}); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QList<ErrorListLine>& lines() const { return m_lines; }

    // The list as the error-list window shows it: each line on a line of its own,
    // "N. sorban - text", after an empty first line.
    QString displayText() const;

    // The export file: `N;"text"` per line, CR LF ended, double quotes inside a text doubled so
    // a spreadsheet reads the text back as written; Windows-1250 unless a text needs more.
    QByteArray exportBytes() const;

    // Writes exportBytes() over `path` (through a temporary file, so a failed write leaves an
    // existing file as it was). Returns an empty text or the Hungarian reason of the failure.
    QString exportTo(const QString& path) const;

private:
    QList<ErrorListLine> m_lines;
};

// The one list of the running program, shared by the upload and the import runs and the window.
ErrorList& CurrentErrorList();

} // namespace bq
