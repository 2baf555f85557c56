// brontalqor-cli fees and upload: the fee estimate of waiting listings and their upload, through
// the same flow as the main window's commands.
#include "appstate/AppState.h"
#include "appstate/UploadFlow.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliListingIds.h"
#include "cli/CliLoginView.h"
#include "refdata/ReferenceListLoader.h"
#include "upload/ComputerShutdown.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Printed on the error stream when the fee window's OK was declined for lack of --yes.
const auto kUploadNeedsYes = u"Nem történt feltöltés; a feltöltést a --yes kapcsoló erősíti meg."_s;
const auto kUsageUpload = u"Használat: upload [--ids 1,2,3] [--stagger 0|1|5|10|30] [--resend-unknown] --yes"_s;

// The command line never shuts the computer down.
class NoShutdown final : public bq::ComputerShutdown {
public:
    // Ignores its arguments and always reports that no shutdown happened.
    bool shutDown(const QString&, const QString&, int, bool, bool) override { return false; }
};

// The windows of the upload, played by the command line: the fee message and the error list
// are printed, the fee window's OK is --yes, the stagger dialog's choice is --stagger.
class CliUploadView final : public bq::UploadView {
public:
    // An empty id list means every waiting listing; yes and stagger answer the fee window and the
    // stagger dialog.
    CliUploadView(CliContext& context, bq::AppState& state, QList<qint64> ids, bool yes, int stagger)
        : m_context(context), m_state(state), m_ids(std::move(ids)), m_yes(yes), m_stagger(stagger)
    {
    }

    // Explicit --ids are returned as given; otherwise the waiting tab's listings in Hungarian
    // ProductName order, and a read failure gives an empty list.
    QList<qint64> waitingSelection() override
    {
        if (!m_ids.isEmpty())
            return m_ids;
        // The Hungarian order is installed on the connection before the clause that uses it is
        // built.
        bq::InstallHungarianOrder(m_state.databases.listings().database());
        const auto waiting = bq::ReadListingLines(m_state.databases.listings(), bq::TabWaiting, std::nullopt,
                                                  bq::HungarianOrderClause(u"ProductName"_s));
        QList<qint64> ids;
        for (const bq::ListingLine& line : waiting.ok() ? waiting.value() : QList<bq::ListingLine>{})
            ids.append(line.id);
        return ids;
    }
    QString orderClause() override
    {
        bq::InstallHungarianOrder(m_state.databases.listings().database());
        return bq::HungarianOrderClause(u"ProductName"_s);
    }
    // The message's CRLF lines are printed one by one; only an upload form without --yes is
    // declined, so a plain fee estimate always continues.
    bool showFees(const QString& message, bool uploadForm) override
    {
        m_feesShown = true;
        for (const QString& line : message.split(u"\r\n"_s))
            m_context.out << line << Qt::endl;
        m_declined = uploadForm && !m_yes;
        return !m_declined;
    }
    // The stagger from --stagger, with the second field always false.
    bq::StaggerChoice chooseStagger() override { return {m_stagger, false}; }
    void listingHandled(int, int) override { }
    void runFinished() override { }
    void showErrorList(const bq::ErrorList& list) override
    {
        // Each error is printed as its line number, ". sorban - " and the text.
        for (const bq::ErrorListLine& line : list.lines())
            m_context.out << line.lineNo << ". sorban - " << line.text << Qt::endl;
    }
    void reloadLists() override { }

    bool feesShown() const { return m_feesShown; }
    bool declined() const { return m_declined; }

private:
    CliContext& m_context;
    bq::AppState& m_state;
    QList<qint64> m_ids;
    bool m_yes;
    int m_stagger;
    bool m_feesShown = false;
    bool m_declined = false;
};

// The program's state with the listings file and the category fee classes of the caches.
struct CliUploadProgram {
    explicit CliUploadProgram(CliContext& context) : state(context.folders, context.interaction, context.serviceUrl)
    {
        QDir().mkpath(context.folders.dataDir());
    }

    // Missing categories only warn, and the run goes on without category fees; only a failed
    // database open returns false.
    bool open(CliContext& context)
    {
        if (!OpenCliDatabase(context, state.databases.listings(), bq::DatabaseKind::Listings))
            return false;
        bq::ReferenceListLoader loader(state.marketplace.refresh().files(), state.refdata);
        if (!loader.loadCategoriesAndProperties().ok() || state.refdata.CategoryFeeClassList.isEmpty())
            context.err << "Nincsenek letöltött kategóriák: a kategóriadíjak nélkül számol (refresh)." << Qt::endl;
        return true;
    }

    bq::AppState state;
};

// Reads the stored credentials first; true when --user was given or a user name is stored.
bool hasCredentials(CliContext& context, bq::AppState& state)
{
    state.marketplace.session().readStoredCredentials();
    return !context.user.isEmpty() || !state.marketplace.session().state().storedUserName.isEmpty();
}

int fees(CliContext& context)
{
    const QString idsText = context.takeOption(u"--ids"_s);
    // An empty --ids means every waiting listing; ids that fail to parse print the usage.
    const std::optional<QList<qint64>> ids = idsText.isEmpty() ? QList<qint64>{} : parseIds(context, idsText);
    if (!ids)
        return context.fail(u"Használat: fees [--ids 1,2,3]"_s);
    CliUploadProgram program(context);
    if (!program.open(context))
        return 1;
    CliLoginView login(context, false);
    // Logs in only when there are credentials; without them the estimate runs without logging in.
    if (hasCredentials(context, program.state) && !program.state.marketplace.EnsureLoggedIn(login))
        return 1;
    // yes is true, so the fee window never declines during an estimate.
    CliUploadView view(context, program.state, *ids, true, 0);
    NoShutdown shutdown;
    bq::UploadFlow(program.state, view, login, shutdown).EstimateFees();
    // Exit code 0 only when a fee message was actually shown.
    return view.feesShown() ? 0 : 1;
}

int upload(CliContext& context)
{
    const QString idsText = context.takeOption(u"--ids"_s);
    const QString staggerText = context.takeOption(u"--stagger"_s);
    const bool resendUnknown = context.takeFlag(u"--resend-unknown"_s);
    const bool yes = context.takeFlag(u"--yes"_s);
    const std::optional<QList<qint64>> ids = idsText.isEmpty() ? QList<qint64>{} : parseIds(context, idsText);
    // toInt turns "abc" into the allowed 0, so the round-trip comparison below rejects it; "05"
    // also fails because "5" differs from "05".
    const int stagger = staggerText.isEmpty() ? 0 : staggerText.toInt();
    if (!ids || !QList<int>{0, 1, 5, 10, 30}.contains(stagger)
        || (!staggerText.isEmpty() && QString::number(stagger) != staggerText))
        return context.fail(kUsageUpload);
    // The only question is about listings whose earlier upload has an unknown outcome: "Igen"
    // (the first button) with --resend-unknown, else "Nem".
    context.interaction.setDefaultAnswerLast(!resendUnknown);
    // The default answer is set on the interaction before the program state is built from it.
    CliUploadProgram program(context);
    if (!program.open(context))
        return 1;
    CliLoginView login(context, false);
    CliUploadView view(context, program.state, *ids, yes, stagger);
    NoShutdown shutdown;
    const std::optional<bq::UploadReport> report = bq::UploadFlow(program.state, view, login, shutdown).Upload();
    // A decline is explained on the error stream; the exit code below is still 1.
    if (view.declined())
        context.err << kUploadNeedsYes << Qt::endl;
    // Exit code 0 only when a report exists and every sent listing was accepted.
    return report && report->everySentAccepted() ? 0 : 1;
}

const CliCommandRegistration
    feesCommand(u"fees"_s, u"fees [--ids 1,2,3]           a feltöltésre váró aukciók várható díjai"_s, fees);
const CliCommandRegistration uploadCommand(
    u"upload"_s,
    u"upload [--ids 1,2,3] [--stagger 0|1|5|10|30] [--resend-unknown] --yes   a feltöltésre váró aukciók feltöltése"_s,
    upload);

} // namespace
