/*
 * Builds the paths of one installation by adding fixed relative names to a base folder that is
 * kept with a trailing slash. It also decides which base folder to use.
 */
#include "core/AppFolders.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString withTrailingSlash(QString folder)
{
    // An empty folder stays empty, so names like "MarlioQor/data" become relative to the current
    // folder; "/srv/bq" becomes "/srv/bq/".
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

AppFolders::AppFolders(QString base, QString documents)
    : m_base(withTrailingSlash(std::move(base))), m_documents(withTrailingSlash(std::move(documents)))
{
}

QString AppFolders::ResolveBase(const QString& commandLineBase)
{
    if (!commandLineBase.isEmpty())
        return QDir(commandLineBase).absolutePath();
    const QString fromEnvironment = qEnvironmentVariable("BRONTALQOR_BASE");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    // With neither given, the user's generic data folder is used exactly as the system returns it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString AppFolders::DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString AppFolders::dataDir() const
{
    return m_base + u"MarlioQor/data"_s;
}

QString AppFolders::installDir() const
{
    return m_base + u"MarlioQor/install"_s;
}

QString AppFolders::dataFile(const QString& name) const
{
    // With base "/srv/bq/", dataFile("defaults.ini") gives "/srv/bq/MarlioQor/data/defaults.ini".
    return dataDir() + u'/' + name;
}

QString AppFolders::installFile(const QString& name) const
{
    return installDir() + u'/' + name;
}

} // namespace bq
