/*
 * Supplies the fixed list of category ids with their per-piece fee.
 */
#include "refdata/CategoryFeeTable.h"

namespace bq {

const QList<CategoryFeeRow>& CategoryFeeTable()
{
    // A function-local static, built on the first call and shared by every later one.
    static const QList<CategoryFeeRow> table = {
        {60, 500},   {450, 500},  {4544, 500}, {57, 500},   {55, 0},     {3979, 500}, {3976, 500}, {3977, 500},
        {1366, 500}, {3983, 500}, {1370, 300}, {1367, 500}, {1369, 500}, {1371, 500}, {7616, 300}, {8474, 500},
        {342, 500},  {2411, 500}, {54, 500},   {4000, 500}, {2397, 500}, {343, 500},
    };
    return table;
}

} // namespace bq
