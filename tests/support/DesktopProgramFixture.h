#pragma once

#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/WorkingCopies.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/ui/DesktopProgram.h"
#include "workspace/ui/MainWindow.h"

#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// The desktop program, assembled as the program assembles itself, on a fresh base folder (or a
// given one, for a second run on the same folder), for window tests.
class DesktopProgramFixture {
public:
    struct Options {
        // Default listings and sold-items databases: files the test fills before the start, as a
        // seller's files would be; the start-up notice has been turned off.
        bool defaultDatabases = false;
        // The marketplace commands against the service at this address (a marlio-sim the test
        // started); without one they are left out, so the start-up neither refreshes nor logs in.
        QString serviceUrl{};
    };

    explicit DesktopProgramFixture(const Options& options) : DesktopProgramFixture(QString(), options) { }

    DesktopProgramFixture(const QString& base, const Options& options)
    {
        if (base.isEmpty())
            m_ownBase = std::make_unique<QTemporaryDir>();
        const QString basePath = base.isEmpty() ? m_ownBase->path() : base;
        const bq::AppFolders folders(basePath, basePath + QStringLiteral("/docs"));
        bq::FillMessageTable(bq::Messages(), QStringLiteral("hu"), QStringLiteral("http://127.0.0.1:8765"));
        (void)bq::PrepareWorkingCopies(folders);
        if (options.defaultDatabases)
            makeDefaultDatabases(folders, basePath);
        const bool placeStored
            = !bq::SettingsFile(folders.settingsFile()).ReadSetting(QStringLiteral("MAINWINDOW")).isEmpty();
        m_program.emplace(folders, options.serviceUrl,
                          options.serviceUrl.isEmpty() ? DesktopProgram::MarketplaceCommands::LeftOut
                                                       : DesktopProgram::MarketplaceCommands::Included);
        // The offscreen screen is smaller than a seller's; the tests lay the window out at the
        // size a seller's first start has.
        if (!placeStored)
            main().resize(1024, 700);
        WindowInteraction::recordedMessages().clear();
    }

    // Shows the main window, waits until it is on the screen and runs the start-up sequence.
    bq::StartupOutcome start()
    {
        main().show();
        if (!QTest::qWaitForWindowExposed(&main()))
            QTest::qFail("the main window was never shown", __FILE__, __LINE__);
        return m_program->start();
    }

    DesktopProgram& program() { return *m_program; }
    bq::AppState& state() { return m_program->state(); }
    const bq::AppFolders& folders() { return m_program->state().folders; }
    const ApplicationWindows& windows() const { return m_program->windows(); }
    MainWindow& main() const { return m_program->mainWindow(); }

    template <typename T> T* find(const QString& name) const { return main().findChild<T*>(name); }

    QTableView* grid(const QString& name) const { return find<QTableView>(name); }
    static bq::PagedSqlModel& model(QTableView* view) { return *static_cast<bq::PagedSqlModel*>(view->model()); }

    // The values of one field in the grid's row order.
    static QStringList column(QTableView* view, const QString& field)
    {
        QStringList values;
        for (int row = 0; row < model(view).rowCount(); ++row)
            values.append(model(view).value(row, field).toString());
        return values;
    }

    static void clickTitle(QTableView* view, const QString& field)
    {
        QHeaderView* header = view->horizontalHeader();
        const int section = model(view).columnOf(field);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    }

    // Runs statements on a file before the program opens it.
    static void prepare(const QString& path, const QStringList& statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements)
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text() + u' ' + statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
    }

    // A value read through the program's own open connection.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(state().databases.listings().database());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // The default databases (with Options::defaultDatabases).
    QString listingsFile;
    QString soldFile;

private:
    void makeDefaultDatabases(const bq::AppFolders& folders, const QString& basePath)
    {
        listingsFile = basePath + QStringLiteral("/mine.vdb");
        soldFile = basePath + QStringLiteral("/sold.vdb");
        (void)bq::CreateEmptyDatabase(listingsFile, bq::DatabaseKind::Listings);
        (void)bq::CreateEmptyDatabase(soldFile, bq::DatabaseKind::Sold);
        bq::SettingsFile settings(folders.settingsFile());
        (void)settings.WriteSetting(QStringLiteral("displayStartupMessage"), QStringLiteral("7"));
        (void)settings.WriteSetting(QStringLiteral("GDD"), bq::EncodeBase64Text(listingsFile));
        (void)settings.WriteSetting(QStringLiteral("GSD"), bq::EncodeBase64Text(soldFile));
    }

    std::unique_ptr<QTemporaryDir> m_ownBase;
    std::optional<DesktopProgram> m_program;
};
