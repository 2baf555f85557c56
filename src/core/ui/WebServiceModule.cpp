/*
 * Creates a plain object whose object name is TWebModule2.
 */
#include "core/ui/WebServiceModule.h"

using namespace Qt::StringLiterals;

WebServiceModule::WebServiceModule(QObject* parent) : QObject(parent)
{
    setObjectName(u"TWebModule2"_s);
}
