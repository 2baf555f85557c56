#pragma once

#include "core/ListingCodes.h"
#include "core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace bq {

class AppFolders;

// The folder of the templates' picture files, "MarlioQor/data/templateimg". Template names
// become file names here: a name is made safe (no folder separators, no dots, nothing a file
// system refuses), and a new template's files never replace a file already in the folder, be
// it another template's or another user's.
class TemplatePictureFolder final {
public:
    explicit TemplatePictureFolder(const AppFolders& folders);
    explicit TemplatePictureFolder(QString path);

    const QString& path() const { return m_path; }

    // The part of a file name made from a template name: letters, digits, "-" and "_" kept,
    // every other character "_", at most 60 characters, "sablon" for an empty result.
    static QString SafeStem(const QString& templateName);

    // Writes the pictures of a template called `templateName` (an empty slot gets no file) as
    // "<stem>_<slot>.jpg", the stem chosen so that none of its eight files exists yet, creating
    // the folder when missing. Returns the full path of each written file (empty for an empty
    // slot). On a failure no file of this call is left behind.
    Result<std::array<QString, PictureSlots>> WritePictures(const QString& templateName,
                                                            const std::array<QByteArray, PictureSlots>& pictures) const;

    // True when `file` lies inside the folder.
    bool Contains(const QString& file) const;

    // Removes the files that exist and lie inside the folder; files elsewhere are left alone.
    void RemoveFiles(const QStringList& files) const;

private:
    QString freeStem(const QString& templateName) const;
    QString fileOf(const QString& stem, int slot) const;

    QString m_path;
};

} // namespace bq
