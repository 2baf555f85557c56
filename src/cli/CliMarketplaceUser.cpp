/*
 * Creates the data folder, builds the program state and logs in through a windowless view. The
 * user's id is returned only when the session ends up logged in.
 */
#include "cli/CliMarketplaceUser.h"

#include "appstate/AppState.h"
#include "cli/CliContext.h"
#include "cli/CliLoginView.h"

#include <QDir>

std::optional<int> LoggedInUserId(CliContext& context)
{
    QDir().mkpath(context.folders.dataDir());
    bq::AppState state(context.folders, context.interaction, context.serviceUrl);
    CliLoginView view(context, false);
    if (!state.marketplace.login().StartLogin(view) || !state.marketplace.session().state().loggedIn())
        return std::nullopt;
    return state.marketplace.session().state().userId;
}
