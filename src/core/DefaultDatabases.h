#pragma once

#include "core/EmptyDatabases.h"
#include "core/Result.h"

#include <QString>

namespace bq {

class SettingsFile;

// The default listings and sold-items files: the files opened at start-up and by the command
// line when no file is named. The settings keep each path Base64-encoded, under "GDD" for the
// listings and "GSD" for the sold items; the templates database has no default.
class DefaultDatabases final {
public:
    explicit DefaultDatabases(SettingsFile& settings);

    // The default file of `kind`; empty when none was made default.
    QString fileOf(DatabaseKind kind) const;
    // True when `file` names the default file of `kind` (paths compared as absolute paths).
    bool isDefault(DatabaseKind kind, const QString& file) const;
    Status makeDefault(DatabaseKind kind, const QString& file);

private:
    static QString keyOf(DatabaseKind kind);

    SettingsFile& m_settings;
};

} // namespace bq
