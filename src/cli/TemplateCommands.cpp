// brontalqor-cli template list, save, default, rename and delete: the listing templates of the
// logged-in marketplace user, as the editor's template windows keep them.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliMarketplaceUser.h"
#include "core/DatabaseConnection.h"
#include "editor/ListingEditorStore.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/templates/ListingTemplates.h"
#include "editor/templates/TemplatesDatabase.h"
#include "refdata/CategoryPropertyStore.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The logged-in user's templates on the templates database of the data folder.
class CliTemplates final {
public:
    // open() must succeed before templates() or find() is called, since both use m_templates,
    // which open() fills.
    explicit CliTemplates(CliContext& context) : m_context(context) { }

    // Logs in and opens the database; false once the reason was printed.
    bool open()
    {
        // LoggedInUserId gives nothing when login is not possible; no further message is printed
        // here.
        const std::optional<int> user = LoggedInUserId(m_context);
        if (!user)
            return false;
        if (const bq::Status opened = bq::OpenTemplatesDatabase(m_connection, m_context.folders, m_context.interaction);
            !opened) {
            m_context.fail(opened.errorText());
            return false;
        }
        // The template list is bound to the database, the logged-in user's id and the template
        // picture folder.
        m_templates.emplace(m_connection.database(), *user, bq::TemplatePictureFolder(m_context.folders));
        return true;
    }

    const bq::ListingTemplates& templates() const { return *m_templates; }

    // The template called `name`; nothing once the reason was printed.
    std::optional<bq::TemplateEntry> find(const QString& name)
    {
        // A failed lookup and a missing template both print a message; the missing case returns
        // the empty optional.
        const bq::Result<std::optional<bq::TemplateEntry>> found = m_templates->store().Find(name);
        if (!found) {
            m_context.fail(found.errorText());
            return std::nullopt;
        }
        if (!*found)
            m_context.fail(u"Nincs ilyen sablon: "_s + name);
        return *found;
    }

private:
    CliContext& m_context;
    // Each CliTemplates opens its own connection under this name.
    bq::DatabaseConnection m_connection{u"cli-templates"_s};
    std::optional<bq::ListingTemplates> m_templates;
};

int finish(CliContext& context, const bq::Status& status)
{
    return status ? 0 : context.fail(status.errorText());
}

int listTemplates(CliContext& context)
{
    CliTemplates templates(context);
    if (!templates.open())
        return 1;
    // A tab and "*" follow the name of the default template.
    const bq::Result<QList<bq::TemplateEntry>> entries = templates.templates().store().List();
    if (!entries)
        return context.fail(entries.errorText());
    for (const bq::TemplateEntry& entry : *entries)
        context.out << entry.name << (entry.isDefault ? "\t*" : "") << Qt::endl;
    return 0;
}

// The listing as Save-as-template takes it: values, properties and the stored pictures.
std::optional<bq::TemplateSource> listingSource(CliContext& context, qint64 listingId)
{
    // The listing is read over its own connection, closed when this function returns.
    bq::DatabaseConnection connection(u"cli-listing"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return std::nullopt;
    const bq::Result<bq::EditedListing> listing
        = bq::ListingEditorStore(connection.database()).GetAllDataFromTable(listingId);
    if (!listing) {
        context.fail(listing.errorText());
        return std::nullopt;
    }
    const bq::Result<bq::SelectedPropertyList> properties
        = bq::CategoryPropertyStore(connection.database()).GetCspFromTable(listingId);
    if (!properties) {
        context.fail(properties.errorText());
        return std::nullopt;
    }
    // Values and properties are copied first; the pictures are filled in below.
    bq::TemplateSource source{listing->values, *properties, {}};
    const bq::ListingPictureStore pictures(connection.database());
    // All picture slots are read, counted from 0 here; any slot that fails to load stops the save.
    for (int slot = 0; slot < bq::PictureSlots; ++slot) {
        const bq::Result<QByteArray> jpeg = pictures.load(listingId, QString(bq::PictureColumns[slot]));
        if (!jpeg) {
            context.fail(jpeg.errorText());
            return std::nullopt;
        }
        source.pictures[slot] = *jpeg;
    }
    return source;
}

int saveTemplate(CliContext& context)
{
    bool ok = false;
    const qint64 listingId = context.takePositional().toLongLong(&ok);
    // Exactly one argument, the name, must remain after the ID, so "template save 5" and "template
    // save 5 a b" print the usage.
    if (!ok || listingId <= 0 || context.args.size() != 1)
        return context.fail(u"Használat: template save AUKCIÓ_AZONOSÍTÓ NÉV"_s);
    const QString name = context.takePositional();
    // The listing is read before the templates are opened, so a bad listing fails before any
    // login.
    const std::optional<bq::TemplateSource> source = listingSource(context, listingId);
    if (!source)
        return 1;
    CliTemplates templates(context);
    if (!templates.open())
        return 1;
    const bq::Result<qint64> saved = templates.templates().Save(name, *source);
    return saved ? 0 : context.fail(saved.errorText());
}

// The one NAME argument of a command; nothing once the usage was printed.
std::optional<QString> nameArgument(CliContext& context, const QString& usage, qsizetype count = 1)
{
    // The argument count must equal `count` exactly; only the first is taken here, so rename takes
    // its second name itself.
    if (context.args.size() != count) {
        context.fail(u"Használat: "_s + usage);
        return std::nullopt;
    }
    return context.takePositional();
}

int makeDefault(CliContext& context)
{
    const std::optional<QString> name = nameArgument(context, u"template default NÉV"_s);
    // Because of the short-circuit, open() is not called when the name was refused.
    CliTemplates templates(context);
    if (!name || !templates.open())
        return 1;
    const std::optional<bq::TemplateEntry> entry = templates.find(*name);
    // When find printed why nothing was found, the exit code is 1 without a second message.
    return entry ? finish(context, templates.templates().store().MakeDefault(entry->id)) : 1;
}

int renameTemplate(CliContext& context)
{
    const std::optional<QString> name = nameArgument(context, u"template rename NÉV ÚJ_NÉV"_s, 2);
    if (!name)
        return 1;
    const QString newName = context.takePositional();
    CliTemplates templates(context);
    if (!templates.open())
        return 1;
    const std::optional<bq::TemplateEntry> entry = templates.find(*name);
    return entry ? finish(context, templates.templates().Rename(entry->id, newName)) : 1;
}

int deleteTemplate(CliContext& context)
{
    const std::optional<QString> name = nameArgument(context, u"template delete NÉV"_s);
    CliTemplates templates(context);
    if (!name || !templates.open())
        return 1;
    const std::optional<bq::TemplateEntry> entry = templates.find(*name);
    return entry ? finish(context, templates.templates().Delete(entry->id)) : 1;
}

const CliCommandRegistration
    listCommand(u"template list"_s,
                u"template list               a bejelentkezett felhasználó sablonjai (* = alapértelmezett)"_s,
                listTemplates);
const CliCommandRegistration
    saveCommand(u"template save"_s, u"template save ID NÉV         az aukció mentése sablonként, képeivel együtt"_s,
                saveTemplate);
const CliCommandRegistration defaultCommand(u"template default"_s,
                                            u"template default NÉV        a sablon alapértelmezetté tétele"_s,
                                            makeDefault);
const CliCommandRegistration renameCommand(u"template rename"_s, u"template rename NÉV ÚJ_NÉV  a sablon átnevezése"_s,
                                           renameTemplate);
const CliCommandRegistration deleteCommand(u"template delete"_s,
                                           u"template delete NÉV         a sablon és képfájljainak törlése"_s,
                                           deleteTemplate);

} // namespace
