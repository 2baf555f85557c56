#pragma once

#include <QWidget>

class HtmlView;
class QColorDialog;
class QComboBox;
class QToolButton;

// The formatting toolbar of an HTML view in design mode: alignment (one radio group), indent,
// bold, italic and underline (toggles), text and background colour, font and font size. Each
// control runs the document's editing command on the view's current selection.
class HtmlEditToolbar final : public QWidget {
    Q_OBJECT

public:
    explicit HtmlEditToolbar(HtmlView& target, QWidget* parent = nullptr);

    // The colour dialog `cd`, preset to black each time it opens.
    QColorDialog* colourDialog() const { return m_colourDialog; }

private:
    QToolButton* addButton(const QString& name, const QString& hint, const QIcon& icon, bool checkable);
    void addCommandButton(const QString& name, const QString& hint, const QIcon& icon, const QString& command,
                          bool checkable = false);
    void addColourButton(const QString& name, const QString& hint, const QIcon& icon, const QString& command);
    void chooseFont(int index);

    HtmlView& m_target;
    QColorDialog* m_colourDialog;
    QComboBox* m_fonts;
    QComboBox* m_fontSizes;
};
