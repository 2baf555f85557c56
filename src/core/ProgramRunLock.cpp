#include "core/ProgramRunLock.h"

#include "core/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

namespace bq {

ProgramRunLock::ProgramRunLock(const AppFolders& folders)
    : m_baseFolder(QDir::toNativeSeparators(QFileInfo(folders.dataFile(QString())).absolutePath()))
    , m_lock(std::make_unique<QLockFile>(folders.dataFile(u"brontalqor.lock"_s)))
{
    // Held for as long as the program runs: only a lock whose process is gone counts as stale.
    m_lock->setStaleLockTime(0);
}

ProgramRunLock::~ProgramRunLock() = default;

bool ProgramRunLock::acquire()
{
    QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
    return m_lock->tryLock(0);
}

QString ProgramRunLock::alreadyRunningText() const
{
    return u"A program már fut ezen az adatmappán:\n"_s + m_baseFolder
        + u"\nEgy adatmappán egyszerre csak egy példány dolgozhat; használja a már futó programot."_s;
}

} // namespace bq
