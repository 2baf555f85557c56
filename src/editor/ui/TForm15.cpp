/*
 * Crop dialog for one stored listing picture. loadPicture reads the JPEG bytes from a column of a
 * listing's row, decodes them to an RGB bitmap and shows it. Mouse signals from Image1 draw a
 * selection frame clamped to the picture. Button3 cuts the bitmap to the selection, and the result
 * can be cut again. Button1 encodes the current bitmap and writes it back to the same column
 * before accepting, while Button2 rejects without writing. editPicture opens the dialog only if
 * the load succeeded.
 */
#include "editor/ui/TForm15.h"

#include "core/UserInteraction.h"
#include "editor/pictures/CropBitmap.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureQuality.h"
#include "ui_TForm15.h"

#include <QImage>
#include <QPushButton>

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
    // Wraps the bitmap's bytes as 24-bit RGB using its own row stride. Converting to 32-bit yields
    // a separate image that owns its pixels.
    return QImage(picture.bits(), picture.width(), picture.height(), picture.stride(), QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TForm15::TForm15(UserInteraction& interaction, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TForm15>()), m_interaction(interaction)
{
    m_ui->setupUi(this);
    m_ui->ScrollBox1->setWidget(m_ui->Image1);
    // Cut stays disabled until a selection has both width and height.
    m_ui->Button3->setEnabled(false);
    connect(m_ui->Image1, &CropImage::mouseDown, this, &TForm15::Image1MouseDown);
    connect(m_ui->Image1, &CropImage::mouseMove, this, &TForm15::Image1MouseMove);
    connect(m_ui->Image1, &CropImage::mouseUp, this, &TForm15::Image1MouseUp);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
}

TForm15::~TForm15() = default;

bool TForm15::editPicture(QSqlDatabase database, qint64 listingId, const QString& column)
{
    if (!loadPicture(std::move(database), listingId, column))
        return false;
    // Accepted comes only from Button1Click, after the picture was stored.
    return exec() == QDialog::Accepted;
}

bool TForm15::loadPicture(QSqlDatabase database, qint64 listingId, const QString& column)
{
    // Replaces any store left over from an earlier call.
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

void TForm15::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow lays the window out again on every show and every resize.
    FormShow();
}

void TForm15::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormShow();
}

void TForm15::FormShow()
{
    m_ui->Panel1->setGeometry(rect());
    const QRect panel = m_ui->Panel1->rect();
    // For example, an 800 × 600 panel gives a 700 × 590 picture box and puts the buttons at x =
    // 720.
    m_ui->ScrollBox1->resize(panel.width() - PictureBoxWidthMargin, panel.height() - PictureBoxHeightMargin);
    for (QPushButton* button : {m_ui->Button1, m_ui->Button2, m_ui->Button3})
        button->move(panel.width() - ButtonsFromRight, button->y());
}

void TForm15::showPicture()
{
    m_ui->Image1->setPicture(toImage(m_picture));
    clearSelection();
}

void TForm15::clearSelection()
{
    m_corner1 = m_corner2 = QPoint();
    m_dragging = false;
    m_ui->Image1->removeFrame();
    m_ui->Button3->setEnabled(false);
}

QPoint TForm15::insidePicture(QPoint point) const
{
    // Clamps each coordinate to 0 through the full width or height. A corner can therefore sit on
    // the right or bottom border, and a drag outside the picture stops at its edge.
    return {std::clamp(point.x(), 0, m_picture.width()), std::clamp(point.y(), 0, m_picture.height())};
}

QRect TForm15::frameBetween(QPoint corner1, QPoint corner2)
{
    // Works for corners in any order. For example, (50, 40) and (10, 90) give the rectangle at
    // (10, 40), 40 wide and 50 high.
    return {std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y()),
            std::abs(corner2.x() - corner1.x()), std::abs(corner2.y() - corner1.y())};
}

void TForm15::Image1MouseDown(QPoint point)
{
    m_corner1 = m_corner2 = insidePicture(point);
    m_dragging = true;
    m_ui->Image1->setFrame(frameBetween(m_corner1, m_corner2));
}

void TForm15::Image1MouseMove(QPoint point)
{
    // A move without a press first is ignored.
    if (!m_dragging)
        return;
    m_corner2 = insidePicture(point);
    m_ui->Image1->setFrame(frameBetween(m_corner1, m_corner2));
}

void TForm15::Image1MouseUp(QPoint point)
{
    if (!m_dragging)
        return;
    m_corner2 = insidePicture(point);
    m_ui->Image1->setFrame(frameBetween(m_corner1, m_corner2));
    // A plain click, or a drag along a straight line, leaves Cut disabled.
    m_ui->Button3->setEnabled(m_corner2.x() != m_corner1.x() && m_corner2.y() != m_corner1.y());
    m_dragging = false;
}

void TForm15::Button3Click()
{
    // Cuts from the two raw corners, not from the normalised frame.
    Result<RgbBitmap> cut = CropBitmap(m_picture, m_corner1, m_corner2);
    if (!cut) {
        m_interaction.error(cut.errorText());
        return;
    }
    // The selection belonged to the picture before the cut; the next cut needs a new one.
    m_picture = std::move(cut).value();
    showPicture();
}

void TForm15::Button1Click()
{
    Result<QByteArray> jpeg = JpegCodec::Encode(m_picture, EditedPictureQuality);
    // An encoding error becomes the status, so either failure is shown the same way and the dialog
    // stays open.
    Status stored = jpeg ? m_store->store(m_listingId, m_column, *jpeg) : Status(jpeg.error());
    if (!stored) {
        m_interaction.error(stored.errorText());
        return;
    }
    accept();
}

void TForm15::Button2Click()
{
    // The edited picture is dropped without storing anything.
    reject();
}

} // namespace bq
