#pragma once

#include <QList>
#include <QString>

#include <functional>

class CliContext;

// The commands of brontalqor-cli. Each command file registers its commands with a static
// CliCommandRegistration, so adding a command touches no other file.
struct CliCommand {
    QString name;  // one or two words, e.g. "db new"
    QString usage; // the line printed by --help
    std::function<int(CliContext&)> run;
};

class CliCommandRegistry final {
public:
    static CliCommandRegistry& instance();
    void add(CliCommand command);
    // The command whose words start `words` (the longest match), or nullptr.
    const CliCommand* find(const QStringList& words, int* wordCount) const;
    QList<CliCommand> commands() const;

private:
    QList<CliCommand> m_commands;
};

struct CliCommandRegistration {
    CliCommandRegistration(const QString& name, const QString& usage, std::function<int(CliContext&)> run)
    {
        CliCommandRegistry::instance().add({name, usage, std::move(run)});
    }
};
