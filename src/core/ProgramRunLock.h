#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace bq {

class AppFolders;

// Keeps a second desktop program off the same base folder: the working copies, the settings and
// the databases there belong to one running program. The lock goes with the program, also when
// it ends abnormally (a lock of a process that no longer runs is taken over).
class ProgramRunLock final {
public:
    explicit ProgramRunLock(const AppFolders& folders);
    ~ProgramRunLock();

    // True when this program now holds the base folder; false when another running program does.
    bool acquire();
    // The text that tells the seller why the program does not start.
    QString alreadyRunningText() const;

private:
    QString m_baseFolder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace bq
