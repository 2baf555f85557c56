#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class HtmlView;

namespace Ui {
class PreviewWindow;
}

// The listing preview (`TForm11`): the page the preview wrote, in an HTML view without page
// scripts, and "Bezár". A later opening reloads the page.
class PreviewWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows the page `file` modally; the view opens it the first time and reloads it later.
    void showPage(const QString& file);
    HtmlView& view() const { return *m_view; }

private:
    std::unique_ptr<Ui::PreviewWindow> m_form;
    HtmlView* m_view;
    QString m_shownFile;
};
