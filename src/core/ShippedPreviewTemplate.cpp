/*
 * Copies the preview template from the resources into the install folder only when nothing exists
 * at its path, so an existing template is kept even if it differs. Failures to read the resource,
 * create the folder or write the file come back as errors.
 */
#include "core/ShippedPreviewTemplate.h"

#include "core/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

Status EnsureShippedPreviewTemplate(const AppFolders& folders)
{
    const QString target = folders.previewTemplateFile();
    // Existence alone decides; the contents are never compared.
    if (QFile::exists(target))
        return {};
    QFile shipped(u":/preview/preview.html"_s);
    if (!shipped.open(QIODevice::ReadOnly))
        return Error{u"A beépített előnézet sablon nem olvasható."_s};
    if (!QDir().mkpath(folders.installDir()))
        return Error{u"A telepítési mappa nem hozható létre: "_s + QDir::toNativeSeparators(folders.installDir())};
    QSaveFile file(target);
    // write gives -1 on failure; commit only renames a finished file into place, so a failed write
    // leaves no partial template.
    if (!file.open(QIODevice::WriteOnly) || file.write(shipped.readAll()) < 0 || !file.commit())
        return Error{u"Az előnézet sablon nem írható: "_s + QDir::toNativeSeparators(target)};
    return {};
}

} // namespace bq
