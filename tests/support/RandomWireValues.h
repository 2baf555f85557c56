#pragma once

#include "service/WireSchema.h"

#include <QRandomGenerator>
#include <QStringList>

// Random values of the wire types, with the texts that writers and readers must take care of:
// markup characters, line ends, control characters, noncharacters, characters outside the Basic
// Multilingual Plane and, with `broken`, UTF-16 that is not well-formed (lone surrogates).
QStringList AwkwardTexts(bool broken);

// Fills every field of `record` (optional ones now and then), lists with a few entries.
void FillWireRecord(const bq::WireType& type, void* record, QRandomGenerator& random, const QStringList& texts,
                    int depth = 0);
