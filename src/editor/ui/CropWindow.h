#pragma once

#include "editor/pictures/ListingPictureStore.h"
#include "editor/pictures/RgbBitmap.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

class QFrame;
class QPushButton;
class QScrollArea;

namespace Ui {
class CropWindow;
}

namespace bq {

class CropImage;
class UserInteraction;

// The crop window "Kép szerkesztése": shows one stored picture of a listing at 1:1, lets the user
// drag a selection over it and cut the picture to it ("Kivágás", as often as wanted), and stores
// the result in the same picture column ("Mentés") or leaves the row alone ("Mégse").
class CropWindow final : public QDialog {
    Q_OBJECT

public:
    explicit CropWindow(UserInteraction& interaction, QWidget* parent = nullptr);
    ~CropWindow() override;

    // Loads the picture of `column` of the listing `listingId` and runs the window; true when the
    // cut picture was stored (JPEG quality 90).
    bool editPicture(QSqlDatabase database, qint64 listingId, const QString& column);
    // The loading half of editPicture; false, after an error box, when there is nothing to show.
    bool loadPicture(QSqlDatabase database, qint64 listingId, const QString& column);

    const RgbBitmap& shownPicture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void startSelection(QPoint point);
    void dragSelection(QPoint point);
    void endSelection(QPoint point);
    void cutToSelection(); // "Kivágás"
    void saveAndClose();   // "Mentés"
    void cancelEditing();  // "Mégse"

    void showPicture();
    void clearSelection();
    QPoint insidePicture(QPoint point) const;
    static QRect frameBetween(QPoint corner1, QPoint corner2);

    std::unique_ptr<Ui::CropWindow> m_form;
    QFrame* m_panel;
    QScrollArea* m_pictureBox;
    CropImage* m_pictureView;
    QPushButton* m_cutButton;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    UserInteraction& m_interaction;
    std::optional<ListingPictureStore> m_store;
    qint64 m_listingId = 0;
    QString m_column;
    RgbBitmap m_picture;
    QPoint m_corner1;
    QPoint m_corner2;
    bool m_dragging = false;
};

} // namespace bq
