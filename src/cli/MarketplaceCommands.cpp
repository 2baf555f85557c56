// brontalqor-cli login, refresh, delivery-templates, categories and properties: the marketplace
// connection and its reference data.
#include "appstate/AppState.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliLoginView.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceListLoader.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The program's state for one command, with the reference lists loaded from the caches.
struct CliProgram {
    // Builds the application state from the context's folders, interaction and service URL, then
    // makes sure the data folder exists for the caches.
    explicit CliProgram(CliContext& context) : state(context.folders, context.interaction, context.serviceUrl)
    {
        QDir().mkpath(context.folders.dataDir());
    }
    bq::AppState state;
};

int login(CliContext& context)
{
    // The flag is taken before the state is built and only passed on to the login view.
    const bool remember = context.takeFlag(u"--remember"_s);
    CliProgram program(context);
    CliLoginView view(context, remember);
    // A failed login gives exit code 1 without a message from this function.
    if (!program.state.marketplace.login().StartLogin(view))
        return 1;
    context.out << view.greeting() << Qt::endl;
    return 0;
}

int refresh(CliContext& context)
{
    CliProgram program(context);
    // The error text is printed only on failure; on success the counts below are printed.
    const bq::Status done = program.state.marketplace.refresh().RefreshReferenceData(true, true, true);
    if (!done)
        return context.fail(done.errorText());
    const bq::ReferenceLists& lists = program.state.refdata;
    // One count per reference list, plus the number of delivery templates the marketplace holds.
    context.out << "Kategóriák: " << lists.CategoryList.size() << Qt::endl
                << "Kategóriaspecifikus tulajdonságok: " << lists.PropertyDefinitionList.size() << Qt::endl
                << "Országok: " << lists.CountryList.size() << Qt::endl
                << "Megyék: " << lists.RegionList.size() << Qt::endl
                << "Szállítási sablonok: " << program.state.marketplace.deliveryTemplates().size() << Qt::endl;
    // refdata is moved out here, so program.state.refdata must not be read after this line; the
    // context keeps the lists alive until the end of the run.
    context.keepUntilEnd(std::make_shared<bq::ReferenceLists>(std::move(program.state.refdata)));
    return 0;
}

int deliveryTemplates(CliContext& context)
{
    CliProgram program(context);
    CliLoginView view(context, false);
    // Exit code 0 when the download succeeds, else 1.
    return program.state.marketplace.DownloadDeliveryTemplates(view) ? 0 : 1;
}

// Loads the categories and properties from the caches; fails when there are none yet.
bool loadCachedLists(CliContext& context, CliProgram& program)
{
    // The loader fills program.state.refdata from the cache files kept by the refresh part of the
    // marketplace.
    bq::ReferenceListLoader loader(program.state.marketplace.refresh().files(), program.state.refdata);
    if (bq::Status loaded = loader.loadCategoriesAndProperties(); !loaded) {
        context.fail(loaded.errorText());
        return false;
    }
    // A successful load with no categories means nothing was downloaded yet, which is reported as
    // an error.
    if (program.state.refdata.CategoryList.isEmpty()) {
        context.fail(u"Nincsenek letöltött kategóriák; futtassa előbb a refresh parancsot."_s);
        return false;
    }
    return true;
}

int categories(CliContext& context)
{
    // With --selectable, categories rejected by IsSelectableCategory are left out of the tree.
    const bool selectableOnly = context.takeFlag(u"--selectable"_s);
    CliProgram program(context);
    if (!loadCachedLists(context, program))
        return 1;
    const bq::ReferenceLists& lists = program.state.refdata;
    for (const bq::CategoryEntry& category : lists.CategoryList) {
        if (selectableOnly && !lists.IsSelectableCategory(category.id))
            continue;
        // Two spaces of indent per depth level, e.g. depth 2 gives four spaces before the id.
        context.out << QString(category.depth * 2, u' ') << category.id << ' ' << category.name << Qt::endl;
    }
    return 0;
}

int properties(CliContext& context)
{
    bool ok = false;
    // Text that is not a whole number prints the usage before any cache is read.
    const int categoryId = context.takePositional().toInt(&ok);
    if (!ok)
        return context.fail(u"Használat: properties KATEGÓRIA_AZONOSÍTÓ"_s);
    CliProgram program(context);
    if (!loadCachedLists(context, program))
        return 1;
    const bq::ReferenceLists& lists = program.state.refdata;
    const bq::CategoryEntry* category = nullptr;
    // Linear search; with duplicate ids the last matching entry wins.
    for (const bq::CategoryEntry& entry : lists.CategoryList) {
        if (entry.id == categoryId)
            category = &entry;
    }
    if (!category)
        return context.fail(u"Nincs ilyen kategória: "_s + QString::number(categoryId));
    // Property ids without a definition in the lists are skipped without a message.
    for (const qint32 propertyId : category->propertyIds) {
        const bq::CategoryPropertyDefinition* property = lists.PropertyDefinition(propertyId);
        if (!property)
            continue;
        // feature 1 is marked with "*", which the help text calls mandatory; propertyType 1 prints
        // as a list, any other value as text, and list options follow indented by four spaces.
        context.out << property->cspId << ' ' << property->description << (property->feature == 1 ? "*" : "") << " ("
                    << (property->propertyType == 1 ? "lista" : "szöveg") << ')' << Qt::endl;
        for (const bq::PropertyOption& option : property->options)
            context.out << "    " << option.optionId << ' ' << option.optionText << Qt::endl;
    }
    return 0;
}

// Each registration pairs a command word with its help line and handler; the help text is padded
// so the descriptions line up.
const CliCommandRegistration
    loginCommand(u"login"_s,
                 u"login [--remember]          bejelentkezés (--user/--password, különben a megjegyzett adatokkal)"_s,
                 login);
const CliCommandRegistration
    refreshCommand(u"refresh"_s, u"refresh                     a törzsadatok letöltése a gyorsítótár-fájlokba"_s,
                   refresh);
const CliCommandRegistration
    templatesCommand(u"delivery-templates"_s,
                     u"delivery-templates          az eladó szállítási sablonjainak letöltése"_s, deliveryTemplates);
const CliCommandRegistration
    categoriesCommand(u"categories"_s, u"categories [--selectable]    a kategóriafa az azonosítókkal"_s, categories);
const CliCommandRegistration
    propertiesCommand(u"properties"_s,
                      u"properties CATEGORY_ID      a kategória tulajdonságai és választható értékei (* = kötelező)"_s,
                      properties);

} // namespace
