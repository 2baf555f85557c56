#pragma once

#include "core/DatabaseConnection.h"

#include <QList>

#include <optional>

class CliContext;

// "--ids 1,2,3", "--ids @FILE" or "--ids -" (standard input): the listing IDs in the order given,
// separated by commas or line ends; nothing when absent or not all numbers.
std::optional<QList<qint64>> takeIds(CliContext& context);
// The same for the text of an "--ids" option already taken.
std::optional<QList<qint64>> parseIds(CliContext& context, QString text);

// Refuses a list of IDs of which some name no listing, naming them; true when all exist.
bool allListingsExist(CliContext& context, const bq::DatabaseConnection& connection, const QList<qint64>& ids);
