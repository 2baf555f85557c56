#pragma once

#include "workspace/SearchCondition.h"

#include <QString>

#include <optional>

class CliContext;

// The options that choose a listing list on the command line, shared by the commands that read
// one: "--state editing|waiting|uploaded" and "--search FIELD HOW TEXT".

// The tab of a state word, or nothing for another word.
std::optional<int> TabOfStateWord(const QString& state);

// The search of "--search FIELD HOW TEXT", taken out of the arguments. FIELD and HOW are the
// search frame's captions (any letter case) or their positions. Nothing when the option is
// absent; an error text when it is incomplete or wrong.
struct CliSearchOption {
    std::optional<bq::SqlCondition> condition;
    QString error;
};
CliSearchOption TakeSearchOption(CliContext& context, const QString& usage);
