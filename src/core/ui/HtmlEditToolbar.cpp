/*
 * Builds a row of tool buttons and two drop-downs, and turns every action into an
 * HtmlView::execCommand call on the target view. The icons are painted at run time into 16-pixel
 * pixmaps by linesIcon and letterIcon. addButton makes and lays out each button. addCommandButton
 * wires a click to a fixed command, and addColourButton first asks the shared colour dialog for a
 * value. The font and size lists send the text of the chosen entry. The alignment group finds its
 * buttons again by object name, so those names must stay unique.
 */
#include "core/ui/HtmlEditToolbar.h"

#include "core/ui/HtmlView.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The drawing coordinates below assume this 16-pixel side.
constexpr int IconSize = 16;

enum class Lines { Left, Center, Right, Justify, Outdent, Indent };

// Text lines as an alignment shows them; indent and outdent with their arrow.
QIcon linesIcon(Lines kind)
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    // Long and short lines alternate, as left-aligned text looks. Justify overrides every width to
    // 14.
    const int widths[] = {14, 9, 14, 9, 14};
    for (int line = 0; line < 5; ++line) {
        // Five lines sit at y = 2, 5, 8, 11 and 14 and fill the 16-pixel height.
        const int y = 2 + line * 3;
        int width = kind == Lines::Justify ? 14 : widths[line];
        int x = 1;
        // Centre example: a 9-pixel line starts at 1 + (14 - 9) / 2 = 3 and ends at 11. For Right
        // the same line runs from 6 to 14.
        if (kind == Lines::Center)
            x = 1 + (14 - width) / 2;
        else if (kind == Lines::Right)
            x = 15 - width;
        else if ((kind == Lines::Indent || kind == Lines::Outdent) && line > 0 && line < 4) {
            x = 7;
            width = 8;
        }
        painter.drawLine(x, y, x + width - 1, y);
    }
    if (kind == Lines::Indent || kind == Lines::Outdent) {
        // The arrow runs from tail to tip along y = 8. Indent goes from 1 to 5 and points right;
        // Outdent goes from 5 to 1 and points left. The two head strokes meet the tip from x = 3
        // at y = 6 and y = 10.
        const int tip = kind == Lines::Indent ? 5 : 1;
        const int tail = kind == Lines::Indent ? 1 : 5;
        painter.drawLine(tail, 8, tip, 8);
        painter.drawLine(tip, 8, (tip + tail) / 2, 6);
        painter.drawLine(tip, 8, (tip + tail) / 2, 10);
    }
    return QIcon(pixmap);
}

// A letter in the style it stands for, over a colour bar when `bar` is valid.
QIcon letterIcon(const QString& letter, const QFont& font, const QColor& bar = {})
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // With a bar, the letter is centred in the top 12 pixels so it stays clear of the 3-pixel bar
    // drawn from y = 12.
    painter.drawText(QRect(0, 0, IconSize, bar.isValid() ? IconSize - 4 : IconSize), Qt::AlignCenter, letter);
    if (bar.isValid())
        painter.fillRect(1, IconSize - 4, IconSize - 2, 3, bar);
    return QIcon(pixmap);
}

QFont styled(bool bold, bool italic, bool underline)
{
    QFont font;
    // A pixel size, not a point size, keeps the letter at a fixed size inside the 16-pixel icon.
    font.setPixelSize(12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

HtmlEditToolbar::HtmlEditToolbar(HtmlView& target, QWidget* parent)
    : QWidget(parent)
    , m_target(target)
    , m_colourDialog(new QColorDialog(this))
    , m_fonts(new QComboBox(this))
    , m_fontSizes(new QComboBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_colourDialog->setObjectName(u"cd"_s);

    auto* alignment = new QButtonGroup(this);
    const struct {
        const char16_t* name;
        const char16_t* hint;
        Lines lines;
        const char16_t* command;
    } aligned[] = {
        {u"btnLeft", u"Left", Lines::Left, u"JustifyLeft"},
        {u"btnCenter", u"Center", Lines::Center, u"JustifyCenter"},
        {u"btnRight", u"Right", Lines::Right, u"JustifyRight"},
        {u"btnJustify", u"Justify", Lines::Justify, u"JustifyFull"},
    };
    // Each alignment button is made checkable and then looked up again by its object name to join
    // the group, because addCommandButton does not return it.
    for (const auto& button : aligned) {
        addCommandButton(QString::fromUtf16(button.name), QString::fromUtf16(button.hint), linesIcon(button.lines),
                         QString::fromUtf16(button.command), true);
        alignment->addButton(findChild<QToolButton*>(QString::fromUtf16(button.name)));
    }
    // Checking one alignment unchecks the other three. The check state follows clicks only, since
    // this toolbar does not read the selection's alignment back.
    alignment->setExclusive(true);
    layout->addSpacing(4);
    addCommandButton(u"btnIdentDec"_s, u"Apply Font"_s, linesIcon(Lines::Outdent), u"Outdent"_s);
    addCommandButton(u"btnIdentInc"_s, u"Apply Font"_s, linesIcon(Lines::Indent), u"Indent"_s);
    layout->addSpacing(4);
    // The style toggles change their check state only on clicks, and every click sends the same
    // command again.
    addCommandButton(u"btnBold"_s, u"Bold"_s, letterIcon(u"F"_s, styled(true, false, false)), u"Bold"_s, true);
    addCommandButton(u"btnItalic"_s, u"Italic"_s, letterIcon(u"D"_s, styled(false, true, false)), u"Italic"_s, true);
    addCommandButton(u"btnUnderline"_s, u"Underline"_s, letterIcon(u"A"_s, styled(false, false, true)), u"Underline"_s,
                     true);
    layout->addSpacing(4);
    // The colour buttons are not checkable. Their bar shows a fixed red or yellow sample, not the
    // last colour chosen.
    addColourButton(u"btnFontColor"_s, u"Text Color"_s, letterIcon(u"A"_s, styled(true, false, false), Qt::red),
                    u"ForeColor"_s);
    addColourButton(u"btnFontBackColor"_s, u"Text Background Color"_s,
                    letterIcon(u"A"_s, styled(false, false, false), Qt::yellow), u"BackColor"_s);
    layout->addSpacing(4);

    m_fonts->setObjectName(u"cmbFont"_s);
    m_fonts->setEditable(false);
    m_fonts->setMaxVisibleItems(20);
    // Lists every family the font database knows. The list is not editable, so only these names
    // reach chooseFont.
    m_fonts->addItems(QFontDatabase::families());
    m_fonts->setMinimumContentsLength(12);
    m_fonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(m_fonts);
    // activated fires only on the user's choice, even when the same entry is chosen again, so
    // index changes made in code send no command.
    connect(m_fonts, &QComboBox::activated, this, &HtmlEditToolbar::chooseFont);

    m_fontSizes->setObjectName(u"cmbFontSize"_s);
    // The seven entries are the sizes 1 to 7, sent as their text.
    for (int size = 1; size <= 7; ++size)
        m_fontSizes->addItem(QString::number(size));
    layout->addWidget(m_fontSizes);
    connect(m_fontSizes, &QComboBox::activated, this,
            [this](int index) { m_target.execCommand(u"FontSize"_s, m_fontSizes->itemText(index), true); });
    layout->addStretch();
}

QToolButton* HtmlEditToolbar::addButton(const QString& name, const QString& hint, const QIcon& icon, bool checkable)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    // The selection stays in the document while the toolbar is used.
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
    return button;
}

void HtmlEditToolbar::addCommandButton(const QString& name, const QString& hint, const QIcon& icon,
                                       const QString& command, bool checkable)
{
    QToolButton* button = addButton(name, hint, icon, checkable);
    // The command is captured by value, so each button keeps its own command, which is sent
    // without a value argument.
    connect(button, &QToolButton::clicked, this, [this, command] { m_target.execCommand(command); });
}

void HtmlEditToolbar::addColourButton(const QString& name, const QString& hint, const QIcon& icon,
                                      const QString& command)
{
    QToolButton* button = addButton(name, hint, icon, false);
    connect(button, &QToolButton::clicked, this, [this, command] {
        // The dialog is reset to black before every opening, so it never starts from the colour
        // chosen last time.
        m_colourDialog->setCurrentColor(Qt::black);
        // exec blocks until the dialog closes. Cancelling sends nothing. Accepting sends the
        // colour as #rrggbb text from QColor::name().
        if (m_colourDialog->exec() == QDialog::Accepted)
            m_target.execCommand(command, m_colourDialog->selectedColor().name());
    });
}

void HtmlEditToolbar::chooseFont(int index)
{
    // The first entry of the list sends an empty font name instead of its own family name.
    m_target.execCommand(u"FontName"_s, index == 0 ? QString() : m_fonts->itemText(index));
}
