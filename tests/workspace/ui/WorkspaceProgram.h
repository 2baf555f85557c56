/*
 * Sets up the desktop program for UI tests in a temporary base folder. The constructor fills the
 * message table and prepares working copies. It then creates empty listings and sold databases and
 * stores their base64-encoded paths in the settings under GDD and GSD. Finally it builds the
 * windows and attaches them to the recorded window interaction. Tests may seed listingsFile or
 * soldFile with prepare, then call start, and afterwards read what the program shows through the
 * grid helpers and value.
 */
#pragma once

#include "appstate/AppState.h"
#include "appstate/StartupSequence.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/TextHelpers.h"
#include "core/WorkingCopies.h"
#include "core/ui/WindowInteraction.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/ui/ApplicationWindows.h"
#include "workspace/ui/MainWindowStartup.h"
#include "workspace/ui/MainWindow.h"

#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The desktop program on a fresh base folder whose default listings and sold-items databases
// are files the test fills before the start, as a seller's files would be.
class WorkspaceProgram {
public:
    WorkspaceProgram() : folders(base.path(), base.filePath(QStringLiteral("docs"))), state(folders, interaction)
    {
        bq::FillMessageTable(bq::Messages(), QStringLiteral("hu"), QStringLiteral("http://127.0.0.1:8765"));
        (void)bq::PrepareWorkingCopies(folders);
        listingsFile = base.filePath(QStringLiteral("mine.vdb"));
        soldFile = base.filePath(QStringLiteral("sold.vdb"));
        (void)bq::CreateEmptyDatabase(listingsFile, bq::DatabaseKind::Listings);
        (void)bq::CreateEmptyDatabase(soldFile, bq::DatabaseKind::Sold);
        state.settings.WriteSetting(QStringLiteral("displayStartupMessage"), QStringLiteral("7"));
        state.settings.WriteSetting(QStringLiteral("GDD"), bq::EncodeBase64Text(listingsFile));
        state.settings.WriteSetting(QStringLiteral("GSD"), bq::EncodeBase64Text(soldFile));
        windows = ApplicationWindows::Create(state);
        interaction.attach(windows.mainWindow, windows.progressWindow);
        // Messages recorded while the windows were built are dropped, so a test sees only those
        // raised from start onward.
        WindowInteraction::recordedMessages().clear();
    }
    ~WorkspaceProgram() { delete windows.mainWindow; }

    // Runs statements on a file before the program opens it.
    static void prepare(const QString& path, const QStringList& statements)
    {
        {
            // The inner scope destroys the query and the database handle before removeDatabase,
            // which Qt needs so that the connection named prepare is no longer in use when it is
            // removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements)
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text() + u' ' + statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
    }

    void start()
    {
        MainWindowStartup startup(*windows.mainWindow, *windows.userMessageDialog);
        windows.mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow));
        // Startup must end in the Running outcome; any other outcome fails the test.
        QCOMPARE(bq::RunStartupSequence(state, startup, QDateTime::currentDateTime()), bq::StartupOutcome::Running);
    }

    MainWindow& main() const { return *windows.mainWindow; }

    template <typename T>
    T* find(const QString& name) const
    {
        return windows.mainWindow->findChild<T*>(name);
    }

    QTableView* grid(const QString& name) const { return find<QTableView>(name); }
    // Assumes the view's model is a PagedSqlModel; the cast is not checked.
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
        // Clicks four pixels right of the section's left edge, halfway down the header, so the
        // click lands on that column's title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    }

    // A value read through the program's own open connection.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(state.databases.listings().database());
        // An invalid QVariant comes back when the statement fails or yields no row; otherwise the
        // result is the first column of the first row.
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // Declared before folders and state because members are built in declaration order: folders
    // takes its paths from base, and state takes folders and interaction.
    QTemporaryDir base;
    bq::AppFolders folders;
    WindowInteraction interaction;
    bq::AppState state;
    ApplicationWindows windows;
    QString listingsFile;
    QString soldFile;
};
