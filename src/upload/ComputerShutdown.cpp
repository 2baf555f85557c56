#include "upload/ComputerShutdown.h"

#include <QProcess>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace bq {

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

bool SystemShutdown::shutDown(const QString& computerName, const QString& message, int delaySeconds, bool forceClose,
                              bool restart)
{
    if (computerName.compare(ComputerName(), Qt::CaseInsensitive) != 0)
        return false;
    // Applications are closed by the system's own shut-down either way; forcing skips the
    // inhibitors that other programs hold.
    QStringList arguments{restart ? u"reboot"_s : u"poweroff"_s, u"--when=+%1s"_s.arg(delaySeconds),
                          u"--message="_s + message};
    if (forceClose)
        arguments.append(u"--check-inhibitors=no"_s);
    return QProcess::execute(u"systemctl"_s, arguments) == 0;
}

} // namespace bq
