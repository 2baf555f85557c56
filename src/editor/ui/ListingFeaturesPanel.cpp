/*
 * Manages the listing feature checkboxes from a generated form. It switches groups of boxes on or
 * off, and reads or sets their checked state by object name. Switching a group off also unchecks
 * it, so those boxes drop out of checkedBoxes.
 */
#include "editor/ui/ListingFeaturesPanel.h"

#include "ui_ListingFeaturesPanel.h"

#include <QCheckBox>

ListingFeaturesPanel::ListingFeaturesPanel(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ListingFeaturesPanel>())
{
    m_form->setupUi(this);
}

ListingFeaturesPanel::~ListingFeaturesPanel() = default;

void ListingFeaturesPanel::setSiteEnabled(bq::FeatureSite site, bool enabled)
{
    for (const bq::FeatureBox& feature : bq::FeatureBoxes()) {
        // Finds each feature's box by object name. A feature with no matching child, or one that
        // belongs to another site, is skipped.
        auto* box = findChild<QCheckBox*>(QString(feature.objectName));
        if (!box || feature.site != site)
            continue;
        if (!enabled)
            box->setChecked(false);
        box->setEnabled(enabled);
    }
}

void ListingFeaturesPanel::setPreListingEnabled(bool enabled)
{
    for (QCheckBox* box : {m_form->checkPrelist, m_form->checkKufrixPrelist}) {
        if (!enabled)
            box->setChecked(false);
        box->setEnabled(enabled);
    }
}

bool ListingFeaturesPanel::preListingEnabled() const
{
    // Reads the state from checkPrelist alone, because setPreListingEnabled always switches both
    // pre-listing boxes together.
    return m_form->checkPrelist->isEnabled();
}

QSet<QString> ListingFeaturesPanel::checkedBoxes() const
{
    QSet<QString> checked;
    // Walks every QCheckBox under the panel, not only the ones listed in FeatureBoxes.
    for (const QCheckBox* box : findChildren<QCheckBox*>()) {
        if (box->isChecked())
            checked.insert(box->objectName());
    }
    return checked;
}

void ListingFeaturesPanel::showChecked(const QSet<QString>& checked)
{
    // Unchecks each box whose name is absent from checked and ignores names that match no box.
    // Enabled states are left unchanged.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(checked.contains(box->objectName()));
}
