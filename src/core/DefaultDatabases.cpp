/*
 * Keeps the default file path of each database kind in the settings file, Base64-encoded under the
 * key keyOf gives. A kind without a key reads as having no default and ignores makeDefault.
 */
#include "core/DefaultDatabases.h"

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bq {

DefaultDatabases::DefaultDatabases(SettingsFile& settings) : m_settings(settings) { }

QString DefaultDatabases::keyOf(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Listings:
        return u"GDD"_s;
    case DatabaseKind::Sold:
        return u"GSD"_s;
    case DatabaseKind::Templates:
        break;
    }
    // An empty key makes fileOf return an empty path and makeDefault do nothing.
    return {};
}

QString DefaultDatabases::fileOf(DatabaseKind kind) const
{
    const QString key = keyOf(kind);
    return key.isEmpty() ? QString() : DecodeBase64Text(m_settings.ReadSetting(key));
}

bool DefaultDatabases::isDefault(DatabaseKind kind, const QString& file) const
{
    const QString stored = fileOf(kind);
    // Absolute paths let a relative and an absolute spelling of one file match; an empty stored
    // path never matches.
    return !stored.isEmpty() && QFileInfo(stored).absoluteFilePath() == QFileInfo(file).absoluteFilePath();
}

Status DefaultDatabases::makeDefault(DatabaseKind kind, const QString& file)
{
    const QString key = keyOf(kind);
    if (key.isEmpty())
        return {};
    return m_settings.WriteSetting(key, EncodeBase64Text(file));
}

} // namespace bq
