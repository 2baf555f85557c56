#pragma once

#include <QDialog>
#include <QList>

#include <memory>
#include <optional>

class BulkFieldRowsFrame;
class CategoryPropertiesFrame;
class HtmlView;
class QCheckBox;
class QComboBox;

namespace Ui {
class BulkModificationWindow;
}

namespace bq {
class AppState;
}

// The bulk modification window (`TForm5`): four pages (field rows, category, highlights and
// flags, description) and "Módosítás", which applies the page shown to every selected listing
// in one transaction. It stays open until "Befejezés" or Esc.
class BulkModificationWindow final : public QDialog {
    Q_OBJECT

public:
    explicit BulkModificationWindow(bq::AppState& state, QWidget* parent = nullptr);
    ~BulkModificationWindow() override;

    // Opens the window on the listings `ids` (selection order); true when a press of
    // "Módosítás" changed any listing.
    bool modify(const QList<qint64>& ids);

    // "Módosítás": the page shown applied to the listings.
    void applyShownPage();
    void showPage(int page);
    BulkFieldRowsFrame& fieldRows() const { return *m_rows; }
    HtmlView& descriptionView() const { return *m_descriptionView; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createHighlightBoxes();
    void createDescriptionEditor();
    // The description page's document: an empty "seged.htm" in design mode, opened once per
    // showing of the window.
    void openDescriptionDocument();
    void applyColourCommand(const QString& command);
    void loadCategoryTree();
    void categoryChanged();
    void togglePropertyControls();
    qsizetype selectedCategoryPosition() const;
    void enableHighlightGroups();
    void payerBoxToggled(QCheckBox* box, bool checked);
    // The markup of the description page's document body; nothing when the view gives none.
    std::optional<QString> descriptionMarkup() const;

    bq::AppState& m_state;
    std::unique_ptr<Ui::BulkModificationWindow> m_form;
    BulkFieldRowsFrame* m_rows;
    CategoryPropertiesFrame* m_properties;
    QList<QCheckBox*> m_featureBoxes;
    QList<QCheckBox*> m_flagBoxes;
    HtmlView* m_descriptionView = nullptr;
    QComboBox* m_fontList = nullptr;
    QComboBox* m_fontSizeList = nullptr;
    bool m_descriptionOpened = false;
    QList<qint64> m_ids;
    bool m_propertiesBuilt = false;
    bool m_changed = false;
    int m_page = 0;
};
