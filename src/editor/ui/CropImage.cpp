/*
 * Paints the picture at its own size and, when a frame is set, a dotted white frame drawn with XOR
 * so that it inverts the pixels beneath it. Left-button presses and releases, and every move the
 * widget receives, go out as signals in widget coordinates.
 */
#include "editor/ui/CropImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace bq {

CropImage::CropImage(QWidget* parent) : QWidget(parent)
{
    // Every paint covers its exposed rectangle with the picture, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CropImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    // A new picture drops the old frame, whose coordinates belonged to the previous picture.
    m_frame.reset();
    setFixedSize(picture.size());
    update();
}

void CropImage::setFrame(const QRect& frame)
{
    m_frame = frame;
    update();
}

void CropImage::removeFrame()
{
    m_frame.reset();
    update();
}

void CropImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_picture, event->rect());
    if (!m_frame || m_frame->isEmpty())
        return;
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The frame runs along the outermost pixels of the selection.
    painter.drawRect(m_frame->adjusted(0, 0, -1, -1));
}

void CropImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT mouseDown(event->position().toPoint());
}

// Without mouse tracking, Qt delivers moves only while a button is held.
void CropImage::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMove(event->position().toPoint());
}

void CropImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT mouseUp(event->position().toPoint());
}

} // namespace bq
