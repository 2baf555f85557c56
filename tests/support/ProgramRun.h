#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What one run of a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
    // Ended by a signal, or still running when the wait was over (then killed).
    bool crashed = false;
};

// Runs `program` as a script runs it and waits for it to end (two minutes at most).
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()),
            !finished || process.exitStatus() == QProcess::CrashExit};
}

#ifdef BQ_CLI_PATH
// brontalqor-cli on the base folder `base`.
inline ProgramRun RunCli(const QString& base, const QStringList& arguments)
{
    return RunProgram(QString::fromUtf8(BQ_CLI_PATH), QStringList{QStringLiteral("--base"), base} + arguments);
}
#endif
