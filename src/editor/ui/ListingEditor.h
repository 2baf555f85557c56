#pragma once

#include <QDialog>

// The listing editor; its caption is set when it is shown.
class ListingEditor final : public QDialog {
    Q_OBJECT

public:
    explicit ListingEditor(QWidget* parent = nullptr);

    // Runs the editor on the listing `listingId`, a row just inserted for a new listing or an
    // existing one; true when the seller closed it with OK.
    bool editListing(qint64 listingId, bool newListing);

    qint64 listingId() const { return m_listingId; }
    bool isNewListing() const { return m_newListing; }

private:
    qint64 m_listingId = 0;
    bool m_newListing = false;
};
