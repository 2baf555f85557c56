#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

namespace bq {

class AppFolders;
struct deliverytemplate;

// One delivery way of a delivery template.
struct DtemplateItems {
    qint32 id = 0;
    qint32 delivery_type = 0;
    QString type_name;
    qint32 default_price = 0;
    qint32 quantityreduced_rate = 0;
    qint32 quantityreduced_limit = 0;
    qint32 quantityreduced_price = 0;
    qint32 pricereduced_rate = 0;
    qint32 pricereduced_limit = 0;
    qint32 pricereduced_price = 0;
};

struct DeliveryTemplate {
    qint32 id = 0;
    QString name;
    QString description;
    QList<DtemplateItems> items;
};

using DeliveryTemplateList = QList<DeliveryTemplate>;

// The seller's delivery templates kept in "template.csv" and "template_item.csv".
class DeliveryTemplateFiles final {
public:
    explicit DeliveryTemplateFiles(const AppFolders& folders);

    // Writes both files from a download answer (texts arriving as Base64 are decoded); each file
    // is written beside its name and put in place whole.
    Status write(const QList<deliverytemplate>& templates) const;

    // Loads both files into `list`. A missing template file leaves it as it is (`fileFound` tells
    // which); a malformed number stops the load with an error, keeping the templates read so far.
    Status DeliveryTemplatesFromFile(DeliveryTemplateList& list, bool* fileFound = nullptr) const;

    const QString& templatesFile() const { return m_templates; }
    const QString& itemsFile() const { return m_items; }

private:
    QString m_templates;
    QString m_items;
};

} // namespace bq
