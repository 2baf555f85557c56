/*
 * Loads Qt's qtbase translation for Hungarian (Hungary) from Qt's translations folder and installs
 * it on the application, which owns it. It also makes Hungarian the default locale; when loading
 * fails, nothing is changed.
 */
#include "core/ui/QtHungarianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool InstallQtHungarianTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    if (!translator->load(hungarian, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    QLocale::setDefault(hungarian);
    return true;
}
