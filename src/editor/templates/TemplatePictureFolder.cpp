/*
 * Turns template names into picture file names inside one folder, and writes and removes those
 * files. WritePictures takes SafeStem's output and lets freeStem pick a numbered variant whose
 * eight fileOf names are all unused, so a new template's files never land on an existing name.
 * RemoveFiles deletes only the files that Contains places inside the folder.
 */
#include "editor/templates/TemplatePictureFolder.h"

#include "core/AppFolders.h"
#include "editor/pictures/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr qsizetype MaxStemLength = 60;
// How many numbered stems are tried before giving up.
constexpr int MaxStemAttempts = 10000;

} // namespace

TemplatePictureFolder::TemplatePictureFolder(const AppFolders& folders) : m_path(folders.dataFile(u"templateimg"_s)) { }

TemplatePictureFolder::TemplatePictureFolder(QString path) : m_path(std::move(path)) { }

QString TemplatePictureFolder::SafeStem(const QString& templateName)
{
    QString stem;
    for (const QChar c : templateName) {
        if (stem.size() >= MaxStemLength)
            break;
        // Each half of a surrogate pair becomes its own "_", so a character outside the Basic
        // Multilingual Plane gives "__". The limit of 60 counts UTF-16 units.
        if (c.isHighSurrogate() || c.isLowSurrogate())
            stem += u'_';
        else
            stem += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u'_');
    }
    return stem.isEmpty() ? u"sablon"_s : stem;
}

QString TemplatePictureFolder::fileOf(const QString& stem, int slot) const
{
    // Slots are numbered from 1 in file names: with stem "a", slot 0 is "<folder>/a_1.jpg" and
    // slot 7 is "<folder>/a_8.jpg".
    return m_path + u'/' + stem + u'_' + QString::number(slot + 1) + u".jpg"_s;
}

QString TemplatePictureFolder::freeStem(const QString& templateName) const
{
    const QString base = SafeStem(templateName);
    for (int attempt = 1; attempt <= MaxStemAttempts; ++attempt) {
        // Tries the stem itself, then "<stem>-2" and so on up to "<stem>-10000". A stem is free
        // only when none of its eight files exists, even for the slots this template leaves empty.
        const QString stem = attempt == 1 ? base : QString(base + u'-' + QString::number(attempt));
        bool free = true;
        for (int slot = 0; slot < PictureSlots && free; ++slot)
            free = !QFileInfo::exists(fileOf(stem, slot));
        if (free)
            return stem;
    }
    return {};
}

Result<std::array<QString, PictureSlots>>
TemplatePictureFolder::WritePictures(const QString& templateName,
                                     const std::array<QByteArray, PictureSlots>& pictures) const
{
    std::array<QString, PictureSlots> files;
    // With no picture at all, the folder is not created and eight empty paths are returned.
    if (std::all_of(pictures.begin(), pictures.end(), [](const QByteArray& p) { return p.isEmpty(); }))
        return files;
    if (!QDir().mkpath(m_path))
        return Error{u"A sablonképek mappája nem hozható létre: "_s + QDir::toNativeSeparators(m_path)};
    const QString stem = freeStem(templateName);
    if (stem.isEmpty())
        return Error{u"Nincs szabad fájlnév a sablon képeinek: "_s + templateName};
    for (int slot = 0; slot < PictureSlots; ++slot) {
        if (pictures.at(slot).isEmpty())
            continue;
        const QString file = fileOf(stem, slot);
        if (const Status written = PictureFile::Write(file, pictures.at(slot)); !written) {
            // `files` holds only the paths written so far, so this removes just this call's files.
            RemoveFiles(QStringList(files.begin(), files.end()));
            return written.error();
        }
        files[slot] = file;
    }
    return files;
}

bool TemplatePictureFolder::Contains(const QString& file) const
{
    const QString folder = QFileInfo(m_path).canonicalFilePath();
    const QString canonical = QFileInfo(file).canonicalFilePath();
    // canonicalFilePath resolves symbolic links and is empty for a path that does not exist. The
    // added "/" keeps a sibling folder such as "templateimg2" from matching the prefix.
    return !folder.isEmpty() && !canonical.isEmpty() && canonical.startsWith(folder + u'/');
}

void TemplatePictureFolder::RemoveFiles(const QStringList& files) const
{
    for (const QString& file : files) {
        if (!file.isEmpty() && QFileInfo(file).isFile() && Contains(file))
            QFile::remove(file);
    }
}

} // namespace bq
