/*
 * Creates a plain object that only carries its object name.
 */
#include "core/ui/TWebModule2.h"

using namespace Qt::StringLiterals;

TWebModule2::TWebModule2(QObject* parent) : QObject(parent)
{
    setObjectName(u"TWebModule2"_s);
}
