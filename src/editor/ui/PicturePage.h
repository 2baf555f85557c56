#pragma once

#include "editor/pictures/RotatePicture.h"

#include <QByteArray>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace bq {
class AppState;
class ListingPictures;
} // namespace bq

// Page 4 of the listing editor (`Panel5`): the eight picture slots of the listing in
// `PictureScrollBox`, each a 300 × 200 frame with its thumbnail and its buttons "új kép",
// "töröl", "balra", "jobbra" and "Szerkeszt". Every change is stored in the row at once.
class PicturePage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int WheelStep = 24;

    explicit PicturePage(bq::AppState& state, QWidget* parent = nullptr);
    ~PicturePage() override;

    void setListing(qint64 listingId) { m_listingId = listingId; }

    void LoadPictureIntoSlot(int slot);
    // Deletes the picture of `slot`, moving the later ones up.
    void delBtnClick(int slot);
    void RotateImage(int slot, bq::Rotation rotation);
    // Opens the crop window on the slot and, after it stored the cut picture, shows it.
    void editPicture(int slot);
    void SaveEditedImage(int slot);
    // Shows a slot from its column (empty `file`) or from a picture file, whose thumbnail is
    // then stored in the column.
    void ShowPicture(const QString& file, int slot);
    void ShowAllPictures();
    void ClearPictureSlots();
    // Scrolls the picture box by 24 pixels per wheel notch (`angleDelta` as a wheel event has it).
    void scrollByWheel(int angleDelta);

    bool showsPicture(int slot) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QLabel* image = nullptr;
        QPushButton* load = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* left = nullptr;
        QPushButton* right = nullptr;
        QPushButton* edit = nullptr;
    };

    void buildSlot(int slot, QWidget* box);
    void showThumbnail(int slot, const QByteArray& jpeg);
    void picdelete(int slot);
    void setSlotButtons(int slot, bool picture);
    bq::ListingPictures pictures() const;

    bq::AppState& m_state;
    QScrollArea* m_scrollBox;
    std::array<Slot, 8> m_slots;
    qint64 m_listingId = 0;
};
