/*
 * Holds a command's arguments and streams and sends the windowless interaction's message boxes to
 * them. It also removes options, flags and positional words from the arguments as a command takes
 * them.
 */
#include "cli/CliContext.h"

CliContext::CliContext(QStringList arguments, QString base, QTextStream& output, QTextStream& errors)
    : args(std::move(arguments))
    , out(output)
    , err(errors)
    , folders(base, bq::AppFolders::DocumentsFolder())
    , settings(folders.settingsFile())
{
    interaction.setKeepProgress(false);
    // Error boxes go to the error stream, and every other icon goes to standard output.
    interaction.setMessageSink([this](const bq::UserInteraction::MessageBox& box) {
        QTextStream& stream = box.icon == bq::UserInteraction::Icon::Error ? err : out;
        stream << box.text << Qt::endl;
    });
}

QString CliContext::takeOption(const QString& name)
{
    return TakeOptionValue(args, name);
}

QString TakeOptionValue(QStringList& args, const QString& name)
{
    // Only the first occurrence is taken. A name in last place has no value and stays in args. For
    // example, ["--state","waiting","f"] gives "waiting" and leaves ["f"].
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

bool CliContext::takeFlag(const QString& name)
{
    return args.removeOne(name);
}

QString CliContext::takePositional()
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!args.at(i).startsWith(u"--"))
            return args.takeAt(i);
    }
    return {};
}

int CliContext::fail(const QString& text)
{
    err << text << Qt::endl;
    return 1;
}
