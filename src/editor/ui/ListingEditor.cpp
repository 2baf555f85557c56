#include "editor/ui/ListingEditor.h"

using namespace Qt::StringLiterals;

ListingEditor::ListingEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TCustForm"_s);
}
