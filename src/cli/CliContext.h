#pragma once

#include "core/AppFolders.h"
#include "core/ScriptedInteraction.h"
#include "core/SettingsFile.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <vector>

// What a command of brontalqor-cli works with: its own arguments, the global options, the
// installation folders and a windowless user interaction that prints every message box.
class CliContext final {
public:
    CliContext(QStringList args, QString base, QTextStream& out, QTextStream& err);

    // The command's arguments after the command words, global options removed.
    QStringList args;
    // Global options (empty when not given).
    QString serviceUrl;
    QString databaseFile;
    QString user;
    QString password;

    QTextStream& out;
    QTextStream& err;
    bq::AppFolders folders;
    bq::SettingsFile settings;
    bq::ScriptedInteraction interaction;

    // Removes "--name VALUE" from args and returns VALUE (empty when absent).
    QString takeOption(const QString& name);
    // Removes "--name" from args and tells whether it was there.
    bool takeFlag(const QString& name);
    // Removes and returns the first remaining positional argument.
    QString takePositional();

    // Prints `text` to standard error and returns the failure exit code.
    int fail(const QString& text);

    // Keeps what a command loaded (memory only, no open file) until the process ends, which
    // takes it back at once.
    void keepUntilEnd(std::shared_ptr<void> loaded) { m_keptUntilEnd.push_back(std::move(loaded)); }

private:
    std::vector<std::shared_ptr<void>> m_keptUntilEnd;
};

// Removes "NAME VALUE" from `args` and returns VALUE (empty when absent or without a value).
QString TakeOptionValue(QStringList& args, const QString& name);
