/*
 * Builds the three common message boxes on showMessage, each with a fixed Hungarian caption and
 * fixed buttons.
 */
#include "core/UserInteraction.h"

using namespace Qt::StringLiterals;

namespace bq {

void UserInteraction::notice(const QString& text)
{
    showMessage({Icon::Warning, u"Figyelem!"_s, text, {u"Ok"_s}});
}

void UserInteraction::error(const QString& text)
{
    showMessage({Icon::Error, u"Hiba"_s, text, {u"Ok"_s}});
}

bool UserInteraction::confirm(const QString& text)
{
    // Only Igen (index 0) confirms; Nem (1) or closing the box (-1) gives false.
    return showMessage({Icon::Question, u"Megerősítés"_s, text, {u"Igen"_s, u"Nem"_s}}) == 0;
}

} // namespace bq
