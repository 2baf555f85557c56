// brontalqor-cli preview: the shipped preview template filled for one listing.
#include "cli/CliCachedLists.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "core/ShippedPreviewTemplate.h"
#include "core/SiteAddress.h"
#include "preview/ListingPreview.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The seller named on the page: --user, else the remembered user name.
QString sellerName(CliContext& context)
{
    // An empty --user falls back to the setting stored under the USR key.
    return context.user.isEmpty() ? context.settings.ReadSetting(u"USR"_s) : context.user;
}

int previewListing(CliContext& context)
{
    // The listing id must be a positive number and the output page must be named.
    bool ok = false;
    const qint64 id = context.takePositional().toLongLong(&ok);
    const QString page = context.takePositional();
    if (!ok || id <= 0 || page.isEmpty())
        return context.fail(u"Használat: preview ID KIMENET.html"_s);
    // The shipped template is put in place before the database is opened; if that fails nothing
    // else runs.
    if (const bq::Status shipped = bq::EnsureShippedPreviewTemplate(context.folders); !shipped)
        return context.fail(shipped.errorText());
    bq::DatabaseConnection connection(u"cli-preview"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    CliCachedLists cached;
    // The preview goes ahead whatever this returns, using whatever lists could be loaded.
    loadCachedLists(context, cached);
    const bq::ListingPreview preview(connection.database(),
                                     {cached.refdata, cached.deliveryTemplates, cached.warranty});
    // Seller name, image base address from the settings, the current time, and an empty fourth
    // field.
    const bq::PreviewContext run{sellerName(context), bq::ImageBaseUrl(context.settings), QDateTime::currentDateTime(),
                                 QString()};
    if (const bq::Status made = preview.MakePreview(id, context.folders.previewTemplateFile(), page, run); !made)
        return context.fail(made.errorText());
    // Prints the absolute path of the written page with the platform's separators.
    context.out << QDir::toNativeSeparators(QFileInfo(page).absoluteFilePath()) << Qt::endl;
    return 0;
}

const CliCommandRegistration previewCommand(
    u"preview"_s, u"preview ID KIMENET.html   az aukció előnézete a szállított sablonból (a bélyegképek a lap mellé)"_s,
    previewListing);

} // namespace
