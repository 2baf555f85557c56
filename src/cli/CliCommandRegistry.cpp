/*
 * Collects the commands that static registrations add, picks the one named by the leading
 * command-line words, and lists them sorted for the help text.
 */
#include "cli/CliCommandRegistry.h"

#include <QStringList>

#include <algorithm>

CliCommandRegistry& CliCommandRegistry::instance()
{
    // Built on first use, so registrations from other files work whatever order their static
    // initializers run in.
    static CliCommandRegistry registry;
    return registry;
}

void CliCommandRegistry::add(CliCommand command)
{
    m_commands.append(std::move(command));
}

const CliCommand* CliCommandRegistry::find(const QStringList& words, int* wordCount) const
{
    const CliCommand* best = nullptr;
    int bestCount = 0;
    for (const CliCommand& command : m_commands) {
        const QStringList parts = command.name.split(u' ');
        // Skipping names no longer than the best so far keeps the longest match, and the first
        // added among equal lengths. For the words "sold download --db f", "sold download" wins
        // with wordCount 2. wordCount must point somewhere, since it is always written.
        if (parts.size() <= bestCount || parts.size() > words.size())
            continue;
        if (std::equal(parts.begin(), parts.end(), words.begin())) {
            best = &command;
            bestCount = static_cast<int>(parts.size());
        }
    }
    *wordCount = bestCount;
    return best;
}

QList<CliCommand> CliCommandRegistry::commands() const
{
    QList<CliCommand> sorted = m_commands;
    std::sort(sorted.begin(), sorted.end(), [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return sorted;
}
