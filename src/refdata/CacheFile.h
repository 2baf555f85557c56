#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

class QThread;

namespace bq {

// Writes a cache or exchange text file (Windows-1250, CR LF) beside its final name and puts it
// in place only on commit, so that a run that fails half-way keeps the previous file.
class CacheFileWriter final {
public:
    explicit CacheFileWriter(QString path);
    const QString& path() const { return m_path; }
    // The file's bytes as written so far.
    const QByteArray& bytes() const { return m_bytes; }

    // Encodes the line as it comes: Windows-1250 while every character fits, otherwise the whole
    // file becomes UTF-8 with a byte-order mark.
    void writeLine(const QString& line);
    // A line of whole numbers joined by ";", with the same bytes as writeLine of that text.
    void writeNumbers(std::initializer_list<qint32> numbers);
    // The numbers as above, then ";" and `text`.
    void writeNumbersAndText(std::initializer_list<qint32> numbers, QStringView text);
    // Writes what was written so far beside the final name, through to the disk, without putting
    // it in place; false when it could not be written. Files that must change together are all
    // prepared first, then all committed. It may run on another thread than the writer was made
    // on; commit() then belongs to the writer's own thread again.
    bool prepare();
    // Replaces the file with what was written (writing it first when it is not prepared); false
    // when it could not be written.
    bool commit();

private:
    void appendNumbers(std::initializer_list<qint32> numbers);
    void appendText(QStringView text);

    QString m_path;
    QByteArray m_bytes;
    bool m_utf8 = false;
    std::unique_ptr<QSaveFile> m_file; // prepared
    QThread* m_owner;
};

// The lines of a text file written as above (a UTF-8 file is read too); empty when missing.
QStringList ReadCacheFileLines(const QString& path);

// The lines of a cache file as ReadCacheFileLines reads them, each split at ";" as SplitFields
// splits it, one line at a time and without a list of texts per line.
class CacheFileRecords final {
public:
    explicit CacheFileRecords(const QString& path);
    // The lines of a file's bytes, such as a CacheFileWriter holds them before they are written.
    static CacheFileRecords FromBytes(const QByteArray& bytes);

    // Moves to the next line; false after the last.
    bool next();
    qsizetype fieldCount() const { return m_fields.size(); }
    // The field `index` of the current line; empty when the line has fewer fields.
    QStringView field(qsizetype index) const { return index < m_fields.size() ? m_fields.at(index) : QStringView(); }

private:
    CacheFileRecords() = default;

    QString m_text;
    qsizetype m_position = 0;
    QList<QStringView> m_fields;
};

// Whether a file whose lines are numbers and then each of `texts` (writeNumbersAndText) gives each
// text back as it was written, up to the text's first ";" (the field separator): not when a text
// holds a line break or half of a surrogate pair, nor when the file's Windows-1250 bytes would
// pass for UTF-8 (see TextFileCodingOf).
bool TextsReadBackAsWritten(const std::vector<QStringView>& texts);

// A text between single quotes with inner quotes doubled, as the property caches keep labels.
QString QuoteCacheText(const QString& text);
// The quoted field without its first and last character (inner doubled quotes stay doubled).
QString StripFirstAndLast(QStringView field);

} // namespace bq
