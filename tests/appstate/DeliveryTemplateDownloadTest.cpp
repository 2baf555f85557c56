/*
 * Tests the download of delivery templates against the shared server of SimTestSuite: what is
 * stored and offered, when a progress window is shown, and what happens after a failed call or a
 * failed login. Each test gets its own folders, settings file, lists, bulk table and scripted
 * interaction, with MarketplaceServices wired to them and to the server's base URL. OneLoginView
 * logs in only on its first request. TearDown clears injected faults so one test's fault does not
 * reach the next.
 */
#include "appstate/MarketplaceServices.h"
#include "bulk/BulkFieldTable.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"
#include "refdata/ReferenceLists.h"
#include "service/LoginSession.h"
#include "support/SimTestSuite.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Logs in with one fixed user and password, once.
class OneLoginView final : public bq::LoginView {
public:
    OneLoginView(QString user, QString password) : m_user(std::move(user)), m_password(std::move(password)) { }
    bool runLoginDialog(bq::LoginSession& session) override
    {
        // A second request gets false, as if the dialog were cancelled.
        if (m_used)
            return false;
        m_used = true;
        // The result is whether the login call succeeded.
        return session.login({m_user, m_password, false, false}).ok();
    }
    void setUserMessage(const QString&, const QString&) override { }
    void showUserMessage(const QString&) override { }
    void setLoggedIn(bool) override { }
    void endProgram() override { }

private:
    QString m_user;
    QString m_password;
    bool m_used = false;
};

class DeliveryTemplateDownloadTest : public SimTestSuite {
protected:
    void TearDown() override { s_sim->clearFaults(); }

    int progressBegins() const
    {
        int begins = 0;
        for (const auto& event : ui.progress())
            begins += event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Begin;
        return begins;
    }

    TestFolders test;
    bq::SettingsFile settings{test.folders.settingsFile()};
    bq::ReferenceLists lists;
    bq::BulkFieldTable bulk;
    bq::ScriptedInteraction ui;
    // Declared last because members are built in declaration order and services takes all the
    // members above it.
    bq::MarketplaceServices services{test.folders, settings, lists, bulk, ui, s_sim->baseUrl()};
};

TEST_F(DeliveryTemplateDownloadTest, DownloadsStoresAndOffersTheSellersTemplates)
{
    OneLoginView view(u"demo"_s, u"demo"_s);
    services.DownloadDeliveryTemplates(view);
    ASSERT_EQ(services.deliveryTemplates().size(), 3);
    EXPECT_EQ(services.deliveryTemplates().first().name, u"Posta és csomagautomata"_s);
    EXPECT_FALSE(services.deliveryTemplates().first().items.isEmpty());
    // The download also fills the bulk table's Payment codes.
    EXPECT_EQ(bulk.entryForColumn(u"Payment"_s)->codes, (QStringList{u"501"_s, u"502"_s, u"503"_s}));
    EXPECT_EQ(progressBegins(), 1) << "several templates show the progress window";
    EXPECT_EQ(ui.messages().last().text, bq::Messages().deliveryTemplatesDownloaded);
    EXPECT_EQ(ui.messages().last().caption, u"Figyelem!"_s);
}

TEST_F(DeliveryTemplateDownloadTest, OneTemplateNeedsNoProgressWindow)
{
    OneLoginView view(u"kovacsbolt"_s, u"kovacs123"_s);
    services.DownloadDeliveryTemplates(view);
    EXPECT_EQ(services.deliveryTemplates().size(), 1);
    // With a single template no progress Begin event occurs.
    EXPECT_EQ(progressBegins(), 0);
    EXPECT_TRUE(QFile::exists(services.deliveryTemplateFiles().templatesFile()));
    EXPECT_TRUE(QFile::exists(services.deliveryTemplateFiles().itemsFile()));
}

TEST_F(DeliveryTemplateDownloadTest, AFailedCallKeepsTheFilesAndNobodyLoggedInStops)
{
    OneLoginView view(u"demo"_s, u"demo"_s);
    // This first, fault-free download writes the files the failing call is compared against.
    services.DownloadDeliveryTemplates(view);
    QFile before(services.deliveryTemplateFiles().templatesFile());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();

    // ASSERT stops the test if the fault could not be set, since the rest would prove nothing.
    ASSERT_TRUE(s_sim->injectFaults(u"getdeliverytemplates:fault"_s));
    // Clearing leaves only the messages of the failing call.
    ui.clear();
    services.DownloadDeliveryTemplates(view);
    // The failed call shows exactly one message, an error.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().icon, bq::UserInteraction::Icon::Error);
    QFile after(services.deliveryTemplateFiles().templatesFile());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The stored file is byte for byte the same and the offered list still holds three templates.
    EXPECT_EQ(after.readAll(), kept);
    EXPECT_EQ(services.deliveryTemplates().size(), 3);

    // A second services object starts with no session, so the download must ask for a login.
    bq::MarketplaceServices loggedOut{test.folders, settings, lists, bulk, ui, s_sim->baseUrl()};
    OneLoginView cancelled(u"demo"_s, u"rossz"_s);
    ui.clear();
    // The wrong password makes the login fail and the download stop.
    loggedOut.DownloadDeliveryTemplates(cancelled);
    EXPECT_FALSE(loggedOut.session().state().loggedIn());
    // A failed login makes the download show no message at all.
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
