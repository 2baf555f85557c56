// libFuzzer target: the settings file read, rewritten and read again. The input is the file.
#include "core/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(u"defaults.ini"_s);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    bq::SettingsFile settings(path);
    const QString before = settings.ReadSetting(u"GDD"_s);
    (void)settings.ReadNumber(u"GUI"_s, 0);
    if (!settings.WriteSetting(u"FUZZ"_s, u"érték"_s).ok())
        std::abort();
    // Writing one key never changes another.
    if (settings.ReadSetting(u"FUZZ"_s) != u"érték"_s || settings.ReadSetting(u"GDD"_s) != before)
        std::abort();
    return 0;
}
