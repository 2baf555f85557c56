#pragma once

#include "editor/FeatureBoxes.h"

#include <QSet>
#include <QWidget>

#include <memory>

namespace Ui {
class ListingFeaturesPanel;
}

// The highlight features of both sites, laid over the details page (`FeaturePanel`).
class ListingFeaturesPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ListingFeaturesPanel(QWidget* parent = nullptr);
    ~ListingFeaturesPanel() override;

    // A site's boxes are usable only while the listing goes to that site; disabling unchecks them.
    void setSiteEnabled(bq::FeatureSite site, bool enabled);
    // The pre-listing boxes are usable only while a start time is chosen; disabling unchecks them.
    void setPreListingEnabled(bool enabled);
    bool preListingEnabled() const;

    // Object names of the checked boxes, and checking exactly `checked`.
    QSet<QString> checkedBoxes() const;
    void showChecked(const QSet<QString>& checked);

private:
    std::unique_ptr<Ui::ListingFeaturesPanel> m_form;
};
