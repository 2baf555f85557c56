#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace bq {

// One field row of the bulk modification as the seller filled it. Which members count depends on
// the kind of the chosen field:
// - kind 1: `operation` ("Érték", "Csökkent", "Növel", "Szorzás") and the typed `value`;
// - kinds 2 and 5: `value`, the chosen item of the row's list;
// - kind 3: `operation`, the start mode, with `date` and `time`;
// - kind 4: `countryId`, `regionId` and `place`;
// - kind 6: `operation` ("Cserél", "Elejére", "Mögé") and the typed `value`;
// - kind 7: `value`, the chosen item ("-- --", "75%" … "100%", empty while none is chosen), and
//   `autoAccept`;
// - kind 9: `operation`, the chosen step (empty while none is chosen), with `date` and `time`;
// - kind 10: `find` and its replacement `value`.
struct BulkFieldRow {
    int field = -1; // position in the field table; -1 while no field is chosen
    QString operation;
    QString value;
    QString find;
    QDate date;
    QTime time;
    bool autoAccept = false;
    qint32 countryId = 0;
    qint32 regionId = 0;
    QString place;
};

} // namespace bq
