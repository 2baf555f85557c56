/*
 * Builds the search frame's widgets in a four-row grid, fills its two choice boxes and turns
 * clicks, Return, Tab focus and Escape into the frame's three signals. The frame runs no search
 * itself; it only emits searchRequested, endRequested and fieldChanged for whoever connects them.
 * `Button2` starts hidden and the frame never shows it. setFieldChoices and setComparisonChoices
 * replace the starting captions later.
 */
#include "workspace/ui/TFrame1.h"

#include "workspace/SearchCondition.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TFrame1::TFrame1(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"TFrame1"_s);
    setFrameShape(QFrame::StyledPanel);
    // Without auto-fill the palette's Window colour set below would not be painted behind the
    // child widgets.
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);

    Label1 = new QLabel(u"Kereső"_s, this);
    Label1->setObjectName(u"Label1"_s);
    mire = new QComboBox(this);
    mire->setObjectName(u"mire"_s);
    hogyan = new QComboBox(this);
    hogyan->setObjectName(u"hogyan"_s);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Button1 = new QPushButton(u"Keresés"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"Teljes adatbázis"_s, this);
    Button2->setObjectName(u"Button2"_s);
    // Nothing in the frame shows it again; the code that owns the search must do so.
    Button2->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 4, 6, 4);
    layout->setVerticalSpacing(3);
    // Row 0 is the label across both columns, row 1 the two boxes side by side, row 2 the text
    // across both and row 3 the two buttons.
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(mire, 1, 0);
    layout->addWidget(hogyan, 1, 1);
    layout->addWidget(Edit1, 2, 0, 1, 2);
    layout->addWidget(Button1, 3, 0);
    layout->addWidget(Button2, 3, 1);

    mire->addItems(bq::ListingSearchFieldCaptionsAtStart());
    hogyan->addItems(bq::TextComparisonCaptions());

    connect(Button1, &QPushButton::clicked, this, &TFrame1::searchRequested);
    connect(Button2, &QPushButton::clicked, this, &TFrame1::endRequested);
    // Return in the text field asks for the same search as a click on "Keresés".
    connect(Edit1, &QLineEdit::returnPressed, this, &TFrame1::searchRequested);
    connect(mire, &QComboBox::currentIndexChanged, this, &TFrame1::fieldChanged);
    // The filters route Escape in the text field and focus arriving on "Keresés" through
    // eventFilter.
    Edit1->installEventFilter(this);
    Button1->installEventFilter(this);
}

void TFrame1::setFieldChoices(const QStringList& captions)
{
    // The box's signals are not blocked here, so fieldChanged first reports -1 as the box empties
    // and then 0 once items arrive.
    mire->clear();
    mire->addItems(captions);
    mire->setCurrentIndex(0);
}

void TFrame1::setComparisonChoices(const QStringList& captions)
{
    // Read before clear(), which resets the index.
    const int chosen = hogyan->currentIndex();
    // Listeners of `hogyan` see no index change from the clear and refill.
    const QSignalBlocker quiet(hogyan);
    hogyan->clear();
    hogyan->addItems(captions);
    // A chosen 3 with only two new captions, or -1 from an empty box, falls back to the first
    // choice.
    hogyan->setCurrentIndex(chosen >= 0 && chosen < captions.size() ? chosen : 0);
}

bool TFrame1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Edit1->clear();
        // Returning true swallows the Escape so it goes no further than the cleared field.
        return true;
    }
    // The search also runs when the keyboard moves the focus onto "Keresés".
    if (watched == Button1 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A mouse click gives a different focus reason, so it does not search twice; its clicked
        // signal already does.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            Q_EMIT searchRequested();
    }
    // The focus event still goes on, so the button takes the focus as usual.
    return QFrame::eventFilter(watched, event);
}
