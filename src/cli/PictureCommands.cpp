// The picture commands: the same routines the editor, the CSV import and the preview use, so a
// seller can prepare a folder of photos in one script.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/ReadJpegSize.h"
#include "editor/pictures/ResizeJpegToWidth.h"
#include "editor/pictures/ResizePicture.h"
#include "editor/pictures/RotatePicture.h"
#include "editor/pictures/resizedfile1.h"

#include <filesystem>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Prefixes the usage with the program name before printing it as a failure.
int usageError(CliContext& context, const QString& usage)
{
    return context.fail(u"Használat: brontalqor-cli "_s + usage);
}

// Like the 64-bit parser but for int: "12" gives 12, while "0", "-3" or "x" give nothing.
std::optional<int> positiveNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

// Also through a link: the result written over the source would replace the original picture.
bool NameTheSameFile(const QString& source, const QString& target)
{
    // The error_code overload does not throw; a target that does not exist yet sets the error, so
    // a new output file counts as different.
    std::error_code error;
    return std::filesystem::equivalent(source.toStdString(), target.toStdString(), error) && !error;
}

int refuseSameFile(CliContext& context, const QString& file)
{
    return context.fail(u"A forrás és a cél ugyanaz a fájl, az eredeti kép nem íródik felül: "_s + file);
}

int finish(CliContext& context, const bq::Status& status)
{
    return status ? 0 : context.fail(status.errorText());
}

// fit writes a copy into DST, so it refuses a DST that is the source itself or a link to it.
int runFit(CliContext& context)
{
    const QString source = context.takePositional();
    const QString target = context.takePositional();
    if (source.isEmpty() || target.isEmpty())
        return usageError(context, u"picture fit SRC DST"_s);
    if (NameTheSameFile(source, target))
        return refuseSameFile(context, target);
    return finish(context, bq::ResizePicture(source, target));
}

int runSize(CliContext& context)
{
    const QString file = context.takePositional();
    if (file.isEmpty())
        return usageError(context, u"picture size FILE"_s);
    // Prints width then height separated by a space.
    const bq::Result<QSize> size = bq::ReadJpegSize(file);
    if (!size)
        return context.fail(size.errorText());
    context.out << size->width() << ' ' << size->height() << Qt::endl;
    return 0;
}

// The picture is resized in place, so no source and target comparison is needed.
int runWidth(CliContext& context)
{
    const QString file = context.takePositional();
    const std::optional<int> width = positiveNumber(context.takePositional());
    if (file.isEmpty() || !width)
        return usageError(context, u"picture width FILE W"_s);
    return finish(context, bq::ResizeJpegToWidth(file, *width));
}

int runThumb(CliContext& context)
{
    const QString source = context.takePositional();
    const QString target = context.takePositional();
    const QString limitText = context.takePositional();
    // No LIMIT means ThumbnailWidthLimit; a given LIMIT must be positive, so "0" prints the usage.
    const std::optional<int> limit = limitText.isEmpty() ? bq::ThumbnailWidthLimit : positiveNumber(limitText);
    if (source.isEmpty() || target.isEmpty() || !limit)
        return usageError(context, u"picture thumb SRC DST [LIMIT]"_s);
    if (NameTheSameFile(source, target))
        return refuseSameFile(context, target);
    // The whole source JPEG is read first and then passed to resizedfile, which writes the target;
    // the returned bytes are not used.
    const bq::Result<QByteArray> jpeg = bq::PictureFile::Read(source);
    if (!jpeg)
        return context.fail(jpeg.errorText());
    const bq::Result<QByteArray> thumbnail = bq::resizedfile(target, *limit, *jpeg);
    return thumbnail ? 0 : context.fail(thumbnail.errorText());
}

int runRotate(CliContext& context)
{
    const QString file = context.takePositional();
    const QString direction = context.takePositional();
    if (file.isEmpty() || (direction != u"left"_s && direction != u"right"_s))
        return usageError(context, u"picture rotate FILE left|right"_s);
    // Rotates the file in place by a quarter turn in the chosen direction.
    return finish(context, bq::RotateJpegFile(file, direction == u"left"_s ? bq::Rotation::Left : bq::Rotation::Right));
}

// Registrations of the picture subcommands with their aligned help lines.
const CliCommandRegistration
    fitCommand(u"picture fit"_s, u"picture fit SRC DST              JPEG másolása DST-be 149000 bájt alá"_s, runFit);
const CliCommandRegistration sizeCommand(u"picture size"_s,
                                         u"picture size FILE                kiírja a JPEG SZÉLESSÉG MAGASSÁG méretét"_s,
                                         runSize);
const CliCommandRegistration
    widthCommand(u"picture width"_s, u"picture width FILE W             JPEG helyben kicsinyítése W képpont szélesre"_s,
                 runWidth);
const CliCommandRegistration
    thumbCommand(u"picture thumb"_s, u"picture thumb SRC DST [LIMIT]    SRC bélyegképének írása (szélességhatár 295)"_s,
                 runThumb);
const CliCommandRegistration
    rotateCommand(u"picture rotate"_s, u"picture rotate FILE left|right   JPEG helyben forgatása negyed fordulattal"_s,
                  runRotate);

} // namespace
