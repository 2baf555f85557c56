#pragma once

#include "core/AppFolders.h"
#include "core/MessageTable.h"
#include "core/WorkingCopies.h"

#include <QTemporaryDir>

// A fresh base folder with its data folder, working copies and the message table filled.
class TestFolders {
public:
    TestFolders() : folders(dir.path(), dir.filePath(QStringLiteral("docs")))
    {
        bq::FillMessageTable(bq::Messages(), QStringLiteral("hu"), QStringLiteral("http://127.0.0.1:8765"));
        (void)bq::PrepareWorkingCopies(folders).ok();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    bq::AppFolders folders;
};
