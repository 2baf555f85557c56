#include "editor/ui/ListingEditor.h"

using namespace Qt::StringLiterals;

ListingEditor::ListingEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TCustForm"_s);
}

bool ListingEditor::editListing(qint64 listingId, bool newListing)
{
    m_listingId = listingId;
    m_newListing = newListing;
    return exec() == QDialog::Accepted;
}
