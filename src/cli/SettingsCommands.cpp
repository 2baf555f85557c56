// brontalqor-cli settings get|set: the settings file of the base folder.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

int settingsGet(CliContext& context)
{
    const bool showSecret = context.takeFlag(u"--show-secret"_s);
    const QString key = context.takePositional();
    if (key.isEmpty())
        return context.fail(u"Használat: settings get KULCS [--show-secret]"_s);
    // A read error fails the command; a missing key gives an empty value, printed as an empty
    // line.
    const bq::Result<QString> value = context.settings.readValue(key);
    if (!value)
        return context.fail(value.errorText());
    // The remembered password digest logs in like the password itself.
    if (bq::SettingsFile::IsSecretKey(key) && !value->isEmpty() && !showSecret)
        context.out << u"(rejtett érték; a --show-secret kapcsolóval jelenik meg)"_s << Qt::endl;
    else
        context.out << *value << Qt::endl;
    return 0;
}

int settingsSet(CliContext& context)
{
    const QString key = context.takePositional();
    // Every remaining argument is part of the value, joined by one space, e.g. arguments "a" and
    // "b" give "a b".
    if (key.isEmpty() || context.args.isEmpty())
        return context.fail(u"Használat: settings set KULCS ÉRTÉK"_s);
    // A key with '=' or a line break, or a value with a line break, is refused before anything is
    // written.
    if (key.contains(u'=') || key.contains(u'\n') || key.contains(u'\r'))
        return context.fail(u"A kulcs nem tartalmazhat = jelet vagy sortörést: "_s + key);
    const QString value = context.args.join(u' ');
    if (value.contains(u'\n') || value.contains(u'\r'))
        return context.fail(u"Az érték nem tartalmazhat sortörést."_s);
    // The data folder must exist before the setting is written; the failure message names the
    // path.
    if (!QDir().mkpath(context.folders.dataDir()))
        return context.fail(u"Az adatmappa nem hozható létre: "_s + context.folders.dataDir());
    if (bq::Status written = context.settings.WriteSetting(key, value); !written)
        return context.fail(written.errorText());
    return 0;
}

const CliCommandRegistration getCommand(
    u"settings get"_s,
    u"settings get KEY [--show-secret]  kiír egy beállítást (üres sor, ha nincs; a jelszó kivonata rejtve)"_s,
    settingsGet);
const CliCommandRegistration setCommand(u"settings set"_s, u"settings set KEY VALUE      beállítás írása"_s,
                                        settingsSet);

} // namespace
