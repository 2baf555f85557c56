/*
 * Builds and drives the eight picture slots of one listing. Each slot is a framed thumbnail label
 * with five buttons, placed in a two-column grid inside a vertically scrolled box. Each button
 * action goes through a ListingPictures object built fresh from the app state's listings database
 * and data folder. That object stores the change in the row of m_listingId and returns JPEG bytes.
 * showThumbnail then puts those bytes' thumbnail into the label and enables the slot's buttons. A
 * failing step shows its error text and leaves the slot untouched.
 */
#include "editor/ui/PicturePage.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ListingPictures.h"
#include "editor/ui/CropWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Slot n sits in column (n-1)%2 and row (n-1)/2. So slot 3 lands at (5, 211) and slot 8 at (309,
// 627). Its image area is inset 2 pixels inside the 300 × 200 frame.
constexpr QSize FrameSize(300, 200);
constexpr QSize ImageSize(296, 196);
constexpr int ColumnX[2] = {5, 309};
constexpr int RowY[4] = {3, 211, 419, 627};

// The original names of the slot buttons: new, delete, left, right, edit.
const char16_t* const ButtonNames[8][5] = {
    {u"bnLoad", u"del1", u"Button14", u"Button15", u"Button19"},
    {u"Button1", u"Del2", u"Button10", u"Button11", u"Button20"},
    {u"Button2", u"del3", u"Button16", u"Button17", u"Button21"},
    {u"Button4", u"del4", u"Button12", u"Button13", u"Button22"},
    {u"load5", u"del5", u"left5", u"right5", u"edit5"},
    {u"load6", u"del6", u"left6", u"right6", u"edit6"},
    {u"load7", u"del7", u"left7", u"right7", u"edit7"},
    {u"load8", u"del8", u"left8", u"right8", u"edit8"},
};

} // namespace

PicturePage::PicturePage(bq::AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_scrollBox(new QScrollArea(this))
{
    m_scrollBox->setObjectName(u"PictureScrollBox"_s);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* box = new QWidget;
    // The box just fits the grid: 309 + 300 = 609 pixels wide and 627 + 200 + 3 = 830 pixels high.
    box->setFixedSize(ColumnX[1] + FrameSize.width(), RowY[3] + FrameSize.height() + 3);
    for (int slot = 1; slot <= 8; ++slot)
        buildSlot(slot, box);
    m_scrollBox->setWidget(box);
    // eventFilter takes the viewport's wheel events, so each notch scrolls by WheelStep.
    m_scrollBox->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollBox);
}

PicturePage::~PicturePage() = default;

void PicturePage::buildSlot(int slot, QWidget* box)
{
    auto* frame = new QFrame(box);
    frame->setObjectName(u"PictureFrame"_s + QString::number(slot));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(QRect(QPoint(ColumnX[(slot - 1) % 2], RowY[(slot - 1) / 2]), FrameSize));
    // Slots are numbered 1 to 8. at() throws std::out_of_range for any other number.
    Slot& controls = m_slots.at(slot - 1);
    controls.image = new QLabel(frame);
    controls.image->setObjectName(u"Image"_s + QString::number(slot));
    controls.image->setGeometry(QRect(QPoint(2, 2), ImageSize));
    controls.image->setAlignment(Qt::AlignCenter);

    const bq::MessageTable& texts = bq::Messages();
    const QString captions[5] = {texts.editorPictureNew, texts.editorPictureDelete, texts.editorPictureLeft,
                                 texts.editorPictureRight, u"Szerkeszt"_s};
    QPushButton** buttons[5] = {&controls.load, &controls.remove, &controls.left, &controls.right, &controls.edit};
    // Each button as wide as its caption needs, the room left shared out evenly.
    const QFontMetrics metrics(font());
    int widths[5];
    int used = 0;
    for (int kind = 0; kind < 5; ++kind) {
        widths[kind] = metrics.horizontalAdvance(captions[kind]) + 10;
        used += widths[kind];
    }
    // Room left after the captions and the 2-pixel margins, split five ways. For example, captions
    // totalling 246 pixels leave 296 - 246 = 50, so each button gains 10. If the captions already
    // need more than 296 pixels, nothing is added.
    const int spare = std::max(0, FrameSize.width() - 4 - used) / 5;
    for (int kind = 0, x = 2; kind < 5; ++kind) {
        auto* button = new QPushButton(captions[kind], frame);
        button->setObjectName(QString::fromUtf16(ButtonNames[slot - 1][kind]));
        // Each button starts where the previous one ended, in a 24-pixel row at y = 200 - 26 =
        // 174.
        button->setGeometry(x, FrameSize.height() - 26, widths[kind] + spare, 24);
        button->setAutoDefault(false);
        x += widths[kind] + spare;
        *buttons[kind] = button;
    }
    // Each lambda captures slot by value, so every button acts on its own slot.
    connect(controls.load, &QPushButton::clicked, this, [this, slot] { LoadPictureIntoSlot(slot); });
    connect(controls.remove, &QPushButton::clicked, this, [this, slot] { delBtnClick(slot); });
    connect(controls.left, &QPushButton::clicked, this, [this, slot] { RotateImage(slot, bq::Rotation::Left); });
    connect(controls.right, &QPushButton::clicked, this, [this, slot] { RotateImage(slot, bq::Rotation::Right); });
    connect(controls.edit, &QPushButton::clicked, this, [this, slot] { editPicture(slot); });
    // A new slot holds no picture, so only its load button starts enabled.
    setSlotButtons(slot, false);
}

bq::ListingPictures PicturePage::pictures() const
{
    // A new object is built on every call, so each action sees the app state's current database
    // and data folder.
    return bq::ListingPictures(m_state.databases.listings().database(), m_state.folders.dataDir());
}

bool PicturePage::showsPicture(int slot) const
{
    const QLabel* image = m_slots.at(slot - 1).image;
    // A slot counts as filled while its label holds a pixmap. picdelete clears it.
    return !image->pixmap().isNull();
}

void PicturePage::setSlotButtons(int slot, bool picture)
{
    const Slot& controls = m_slots.at(slot - 1);
    for (QPushButton* button : {controls.remove, controls.left, controls.right, controls.edit})
        button->setEnabled(picture);
}

void PicturePage::showThumbnail(int slot, const QByteArray& jpeg)
{
    const bq::Result<QByteArray> thumbnail = pictures().thumbnail(jpeg);
    if (!thumbnail) {
        m_state.ui.error(thumbnail.errorText());
        return;
    }
    QPixmap picture;
    // Bytes that do not decode as JPEG are reported with JpegCodec's invalid-picture text, and the
    // slot is left as it was.
    if (!picture.loadFromData(*thumbnail, "JPG")) {
        m_state.ui.error(bq::JpegCodec::InvalidPicture().text);
        return;
    }
    // Only thumbnails larger than 296 × 196 are scaled, keeping the aspect ratio. For example, 400
    // × 200 becomes 296 × 148, while smaller ones keep their own size.
    if (picture.width() > ImageSize.width() || picture.height() > ImageSize.height())
        picture = picture.scaled(ImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_slots.at(slot - 1).image->setPixmap(picture);
    setSlotButtons(slot, true);
}

void PicturePage::LoadPictureIntoSlot(int slot)
{
    const QString file
        = m_state.ui.pickOpenFile(u"Open image"_s, QString(), {u"JPEG Images (*.JPG)"_s, u"Any files (*.*)"_s});
    // An empty file name returns without storing anything.
    if (file.isEmpty())
        return;
    const bq::Result<QByteArray> added = pictures().add(m_listingId, slot, file);
    if (!added) {
        m_state.ui.error(added.errorText());
        return;
    }
    showThumbnail(slot, *added);
}

void PicturePage::picdelete(int slot)
{
    // Clears only the label and the buttons; the stored picture is not touched.
    m_slots.at(slot - 1).image->clear();
    setSlotButtons(slot, false);
}

void PicturePage::delBtnClick(int slot)
{
    if (const bq::Status removed = pictures().remove(m_listingId, slot); !removed) {
        m_state.ui.error(removed.errorText());
        return;
    }
    // Reloads every slot from storage, since a removal can shift the pictures in the later slots.
    ShowAllPictures();
}

void PicturePage::RotateImage(int slot, bq::Rotation rotation)
{
    const bq::Result<QByteArray> turned = pictures().rotate(m_listingId, slot, rotation);
    if (!turned) {
        m_state.ui.error(turned.errorText());
        return;
    }
    showThumbnail(slot, *turned);
}

void PicturePage::editPicture(int slot)
{
    bq::CropWindow crop(m_state.ui, window());
    // The crop window reads and writes the slot's column itself. It returns true once the cut
    // picture has been stored there.
    if (crop.editPicture(m_state.databases.listings().database(), m_listingId, bq::ListingPictures::Column(slot)))
        SaveEditedImage(slot);
}

void PicturePage::SaveEditedImage(int slot)
{
    // An empty file name makes ShowPicture show the stored column.
    ShowPicture(QString(), slot);
}

void PicturePage::ShowPicture(const QString& file, int slot)
{
    if (file.isEmpty()) {
        const bq::Result<QByteArray> stored = pictures().stored(m_listingId, slot);
        if (!stored) {
            m_state.ui.error(stored.errorText());
            return;
        }
        // An empty column means the slot holds no picture, so the label is left as it is.
        if (stored->isEmpty())
            return;
        showThumbnail(slot, *stored);
        return;
    }
    // A file that does not exist is ignored without a message.
    if (!QFile::exists(file))
        return;
    const bq::Result<QByteArray> thumbnail = pictures().storeThumbnailOf(m_listingId, slot, file);
    if (!thumbnail) {
        m_state.ui.error(thumbnail.errorText());
        return;
    }
    showThumbnail(slot, *thumbnail);
}

void PicturePage::ShowAllPictures()
{
    const bq::Result<QList<QByteArray>> stored = pictures().storedAll(m_listingId);
    if (!stored) {
        m_state.ui.error(stored.errorText());
        return;
    }
    for (int slot = 1; slot <= 8; ++slot) {
        // Entry slot-1 holds the picture of slot. An empty entry clears its slot.
        if (stored->at(slot - 1).isEmpty())
            picdelete(slot);
        else
            showThumbnail(slot, stored->at(slot - 1));
    }
}

void PicturePage::ClearPictureSlots()
{
    for (int slot = 1; slot <= 8; ++slot)
        picdelete(slot);
    // Also returns the scroll box to the top.
    m_scrollBox->verticalScrollBar()->setValue(0);
}

void PicturePage::scrollByWheel(int angleDelta)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    // Integer division drops partial notches. A delta of 120 scrolls up 24 pixels, -240 scrolls
    // down 48, and 60 does nothing.
    bar->setValue(bar->value() - angleDelta / 120 * WheelStep);
}

bool PicturePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollBox->viewport() && event->type() == QEvent::Wheel) {
        scrollByWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        // Returning true keeps the scroll area from applying its own wheel step as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
