#include "workspace/ui/SearchFrame.h"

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

SearchFrame::SearchFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"TFrame1"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);

    searchLabel = new QLabel(u"Kereső"_s, this);
    searchLabel->setObjectName(u"Label1"_s);
    fieldChoice = new QComboBox(this);
    fieldChoice->setObjectName(u"mire"_s);
    comparisonChoice = new QComboBox(this);
    comparisonChoice->setObjectName(u"hogyan"_s);
    searchTextEdit = new QLineEdit(this);
    searchTextEdit->setObjectName(u"Edit1"_s);
    searchButton = new QPushButton(u"Keresés"_s, this);
    searchButton->setObjectName(u"Button1"_s);
    wholeDatabaseButton = new QPushButton(u"Teljes adatbázis"_s, this);
    wholeDatabaseButton->setObjectName(u"Button2"_s);
    wholeDatabaseButton->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 4, 6, 4);
    layout->setVerticalSpacing(3);
    layout->addWidget(searchLabel, 0, 0, 1, 2);
    layout->addWidget(fieldChoice, 1, 0);
    layout->addWidget(comparisonChoice, 1, 1);
    layout->addWidget(searchTextEdit, 2, 0, 1, 2);
    layout->addWidget(searchButton, 3, 0);
    layout->addWidget(wholeDatabaseButton, 3, 1);

    fieldChoice->addItems(bq::ListingSearchFieldCaptionsAtStart());
    comparisonChoice->addItems(bq::TextComparisonCaptions());

    connect(searchButton, &QPushButton::clicked, this, &SearchFrame::searchRequested);
    connect(wholeDatabaseButton, &QPushButton::clicked, this, &SearchFrame::endRequested);
    connect(searchTextEdit, &QLineEdit::returnPressed, this, &SearchFrame::searchRequested);
    connect(fieldChoice, &QComboBox::currentIndexChanged, this, &SearchFrame::fieldChanged);
    searchTextEdit->installEventFilter(this);
    searchButton->installEventFilter(this);
}

void SearchFrame::setFieldChoices(const QStringList& captions)
{
    fieldChoice->clear();
    fieldChoice->addItems(captions);
    fieldChoice->setCurrentIndex(0);
}

void SearchFrame::setComparisonChoices(const QStringList& captions)
{
    const int chosen = comparisonChoice->currentIndex();
    const QSignalBlocker quiet(comparisonChoice);
    comparisonChoice->clear();
    comparisonChoice->addItems(captions);
    comparisonChoice->setCurrentIndex(chosen >= 0 && chosen < captions.size() ? chosen : 0);
}

bool SearchFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchTextEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        searchTextEdit->clear();
        return true;
    }
    // The search also runs when the keyboard moves the focus onto "Keresés".
    if (watched == searchButton && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            Q_EMIT searchRequested();
    }
    return QFrame::eventFilter(watched, event);
}
