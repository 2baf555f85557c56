/*
 * Runs the crop dialog. loadPicture reads the stored JPEG of one listing column through a
 * ListingPictureStore and decodes it, and the CropImage child shows it. The child's mouse signals
 * drive a selection kept as two corners clamped to the picture. Each cut replaces the held bitmap
 * and starts a new empty selection. Saving encodes the current bitmap back into the same listing
 * and column and closes the dialog only when that succeeds; the controls are placed by hand on
 * every show and resize.
 */
#include "editor/ui/CropWindow.h"

#include "core/UserInteraction.h"
#include "editor/pictures/CropBitmap.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureQuality.h"
#include "ui_CropWindow.h"

#include <QImage>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <cstdlib>

namespace bq {

namespace {

// The margins of the window's fixed layout: the buttons stand 80 pixels left of the panel's
// right edge; the picture box leaves 100 pixels at the right and 10 at the bottom.
constexpr int ButtonsFromRight = 80;
constexpr int PictureBoxWidthMargin = 100;
constexpr int PictureBoxHeightMargin = 10;

QImage toImage(const RgbBitmap& picture)
{
    // The first QImage only wraps the bitmap's buffer; the conversion makes an image with its own
    // pixels, so the result outlives the bitmap.
    return QImage(picture.bits(), picture.width(), picture.height(), picture.stride(), QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

CropWindow::CropWindow(UserInteraction& interaction, QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::CropWindow>()), m_interaction(interaction)
{
    m_form->setupUi(this);
    m_panel = m_form->Panel1;
    m_pictureBox = m_form->ScrollBox1;
    m_pictureView = m_form->Image1;
    m_cutButton = m_form->Button3;
    m_saveButton = m_form->Button1;
    m_cancelButton = m_form->Button2;

    // Inside the scroll area, a picture larger than the box scrolls instead of shrinking.
    m_pictureBox->setWidget(m_pictureView);
    // Cut stays off until there is a selection with both width and height.
    m_cutButton->setEnabled(false);
    connect(m_pictureView, &CropImage::mouseDown, this, &CropWindow::startSelection);
    connect(m_pictureView, &CropImage::mouseMove, this, &CropWindow::dragSelection);
    connect(m_pictureView, &CropImage::mouseUp, this, &CropWindow::endSelection);
    connect(m_cutButton, &QPushButton::clicked, this, &CropWindow::cutToSelection);
    connect(m_saveButton, &QPushButton::clicked, this, &CropWindow::saveAndClose);
    connect(m_cancelButton, &QPushButton::clicked, this, &CropWindow::cancelEditing);
}

CropWindow::~CropWindow() = default;

bool CropWindow::editPicture(QSqlDatabase database, qint64 listingId, const QString& column)
{
    if (!loadPicture(std::move(database), listingId, column))
        return false;
    // When loading fails, the error has already been reported and the dialog is never shown.
    return exec() == QDialog::Accepted;
}

bool CropWindow::loadPicture(QSqlDatabase database, qint64 listingId, const QString& column)
{
    // The store, listing and column are kept so that saveAndClose writes back to the same place.
    m_store.emplace(std::move(database));
    m_listingId = listingId;
    m_column = column;
    const Result<QByteArray> stored = m_store->load(listingId, column);
    if (!stored) {
        m_interaction.error(stored.errorText());
        return false;
    }
    Result<RgbBitmap> picture = JpegCodec::Decode(*stored);
    if (!picture) {
        m_interaction.error(picture.errorText());
        return false;
    }
    m_picture = std::move(picture).value();
    showPicture();
    return true;
}

void CropWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placeControls();
}

void CropWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void CropWindow::placeControls()
{
    m_panel->setGeometry(rect());
    const QRect panel = m_panel->rect();
    // For example, an 800 by 600 panel gives a 700 by 590 picture box and moves each button to x
    // 720, keeping its vertical position.
    m_pictureBox->resize(panel.width() - PictureBoxWidthMargin, panel.height() - PictureBoxHeightMargin);
    for (QPushButton* button : {m_saveButton, m_cancelButton, m_cutButton})
        button->move(panel.width() - ButtonsFromRight, button->y());
}

void CropWindow::showPicture()
{
    m_pictureView->setPicture(toImage(m_picture));
    clearSelection();
}

void CropWindow::clearSelection()
{
    m_corner1 = m_corner2 = QPoint();
    m_dragging = false;
    m_pictureView->removeFrame();
    m_cutButton->setEnabled(false);
}

QPoint CropWindow::insidePicture(QPoint point) const
{
    // The upper bound is the width or height itself, not one less, so a corner can sit on the far
    // edge and a frame can take in the last column or row.
    return {std::clamp(point.x(), 0, m_picture.width()), std::clamp(point.y(), 0, m_picture.height())};
}

QRect CropWindow::frameBetween(QPoint corner1, QPoint corner2)
{
    // Either drag direction gives the same rectangle: corners (10,20) and (5,40) give x 5, y 20,
    // width 5, height 20.
    return {std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y()), std::abs(corner2.x() - corner1.x()),
            std::abs(corner2.y() - corner1.y())};
}

void CropWindow::startSelection(QPoint point)
{
    m_corner1 = m_corner2 = insidePicture(point);
    m_dragging = true;
    // A press starts a zero-size frame, which CropImage does not draw.
    m_pictureView->setFrame(frameBetween(m_corner1, m_corner2));
}

void CropWindow::dragSelection(QPoint point)
{
    // Moves that come without a preceding press are ignored.
    if (!m_dragging)
        return;
    m_corner2 = insidePicture(point);
    m_pictureView->setFrame(frameBetween(m_corner1, m_corner2));
}

void CropWindow::endSelection(QPoint point)
{
    if (!m_dragging)
        return;
    m_corner2 = insidePicture(point);
    m_pictureView->setFrame(frameBetween(m_corner1, m_corner2));
    // A click or a straight line has no area, so it leaves cut disabled.
    m_cutButton->setEnabled(m_corner2.x() != m_corner1.x() && m_corner2.y() != m_corner1.y());
    m_dragging = false;
}

void CropWindow::cutToSelection()
{
    Result<RgbBitmap> cut = CropBitmap(m_picture, m_corner1, m_corner2);
    if (!cut) {
        m_interaction.error(cut.errorText());
        return;
    }
    // The selection belonged to the picture before the cut; the next cut needs a new one.
    m_picture = std::move(cut).value();
    showPicture();
}

void CropWindow::saveAndClose()
{
    Result<QByteArray> jpeg = JpegCodec::Encode(m_picture, EditedPictureQuality);
    // An encoding error takes the same reporting path as a storing error; in both cases the dialog
    // stays open.
    Status stored = jpeg ? m_store->store(m_listingId, m_column, *jpeg) : Status(jpeg.error());
    if (!stored) {
        m_interaction.error(stored.errorText());
        return;
    }
    accept();
}

void CropWindow::cancelEditing()
{
    reject();
}

} // namespace bq
