/*
 * Wraps the generated search form and re-exposes its widgets under descriptive member names, so
 * other code can reach the field, comparison and text controls directly. Its clicks, Return and
 * combo changes are re-emitted as the frame's own signals. An event filter on the text edit and
 * the search button adds two keyboard behaviours: Escape empties the text, and tabbing onto the
 * button starts a search.
 */
#include "workspace/ui/SearchFrame.h"

#include "ui_SearchFrame.h"
#include "workspace/SearchCondition.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The pointers below are only valid after setupUi, because they point into the generated form that
// m_form owns.
SearchFrame::SearchFrame(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Ui::SearchFrame>())
{
    m_form->setupUi(this);
    searchLabel = m_form->Label1;
    fieldChoice = m_form->mire;
    comparisonChoice = m_form->hogyan;
    searchTextEdit = m_form->Edit1;
    searchButton = m_form->Button1;
    wholeDatabaseButton = m_form->Button2;
    // Starts hidden; it is only meaningful while a search is active.
    wholeDatabaseButton->hide();

    fieldChoice->addItems(bq::ListingSearchFieldCaptionsAtStart());
    comparisonChoice->addItems(bq::TextComparisonCaptions());

    connect(searchButton, &QPushButton::clicked, this, &SearchFrame::searchRequested);
    connect(wholeDatabaseButton, &QPushButton::clicked, this, &SearchFrame::endRequested);
    connect(searchTextEdit, &QLineEdit::returnPressed, this, &SearchFrame::searchRequested);
    // Forwards the combo's index change unchanged, so fieldChanged receives the new index, or -1
    // while the combo is being emptied.
    connect(fieldChoice, &QComboBox::currentIndexChanged, this, &SearchFrame::fieldChanged);
    searchTextEdit->installEventFilter(this);
    searchButton->installEventFilter(this);
}

SearchFrame::~SearchFrame() = default;

// Signals are not blocked here, so fieldChanged fires while the list is replaced and listeners see
// the reset to the first field.
void SearchFrame::setFieldChoices(const QStringList& captions)
{
    fieldChoice->clear();
    fieldChoice->addItems(captions);
    fieldChoice->setCurrentIndex(0);
}

void SearchFrame::setComparisonChoices(const QStringList& captions)
{
    // Keeps the old position when the new list still has it and falls back to the first entry
    // otherwise; for example, position 3 with 2 new captions gives 0. The blocker stops the
    // combo's signals during the intermediate clear and refill.
    const int chosen = comparisonChoice->currentIndex();
    const QSignalBlocker quiet(comparisonChoice);
    comparisonChoice->clear();
    comparisonChoice->addItems(captions);
    comparisonChoice->setCurrentIndex(chosen >= 0 && chosen < captions.size() ? chosen : 0);
}

bool SearchFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the Escape press, so the edit does not process it and it does not
    // reach the window.
    if (watched == searchTextEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        searchTextEdit->clear();
        return true;
    }
    // The search also runs when the keyboard moves the focus onto "Keresés".
    if (watched == searchButton && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Mouse clicks and programmatic focus changes do not trigger a search. The focus event is
        // still passed on below, so the button receives focus normally.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            Q_EMIT searchRequested();
    }
    return QFrame::eventFilter(watched, event);
}
