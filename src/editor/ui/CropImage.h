#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>

namespace bq {

// The picture of the crop window at 1:1 with the selection frame over it. The frame is drawn
// like a focus rectangle: dotted and inverting what lies under it. The widget only reports the
// mouse; the window decides what the selection is.
class CropImage final : public QWidget {
    Q_OBJECT

public:
    explicit CropImage(QWidget* parent = nullptr);

    // Shows `picture` and takes its size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    void setFrame(const QRect& frame);
    void removeFrame();
    std::optional<QRect> frame() const { return m_frame; }

Q_SIGNALS:
    void mouseDown(QPoint point);
    void mouseMove(QPoint point);
    void mouseUp(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    std::optional<QRect> m_frame;
};

} // namespace bq
