#pragma once

#include "SimStore.h"
#include "service/MarlioOperations.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace sim {

// The marketplace's side of the eleven operations, over the store. Texts that the marketplace
// sends Base64-encoded (listing and sold-item texts, delivery templates) are encoded here.
class SimService final {
public:
    explicit SimService(SimStore& store);

    // The address the picture addresses start with.
    void setPublicUrl(const QString& publicUrl) { m_publicUrl = publicUrl; }

    // Runs `operation` on its parameter record; the answer is a record of the operation's
    // answer type.
    std::shared_ptr<void> handle(const bq::WireOperation& operation, const void* params);

    // The address of a stored listing picture.
    QString pictureUrl(qint32 productId, int position) const;

private:
    template <typename Params, typename Answer>
    void on(QLatin1StringView name, Answer (SimService::*method)(const Params&));

    bq::DologinAnswer dologin(const bq::DologinParams& params);
    bq::CheckhtmlAnswer checkhtml(const bq::CheckhtmlParams& params);
    bq::ItemListAnswer getcountries(const bq::IfModifiedSinceParams& params);
    bq::CategoriesAnswer getcategories(const bq::IfModifiedSinceParams& params);
    bq::CatSpecPropertiesAnswer getcatspecproperties(const bq::IfModifiedSinceParams& params);
    bq::ItemListAnswer getregions(const bq::IfModifiedSinceParams& params);
    bq::VersionsAnswer getversions(const bq::IfModifiedSinceParams& params);
    bq::DouploadAnswer doupload(const bq::DouploadParams& params);
    bq::DodownloadAnswer dodownload(const bq::DodownloadParams& params);
    bq::DodownloadsoldAnswer dodownloadsold(const bq::DodownloadsoldParams& params);
    bq::GetdeliverytemplatesAnswer getdeliverytemplates(const bq::GetdeliverytemplatesParams& params);

    // The seller behind a login and password digest; `code` and `text` tell why there is none.
    std::optional<SimUser> authenticate(const QString& login, const QString& digest, qint32* code, QString* text) const;
    std::optional<SimUser> authenticatePriceComparison(const QString& userCode, const QString& digest) const;
    // The reason a listing is refused, or an empty text.
    QString refusal(const SimUser& user, const bq::marlioproduct& product) const;
    qint64 stamp(const QString& key) const;

    SimStore& m_store;
    QString m_publicUrl;
    QHash<QString, std::function<std::shared_ptr<void>(const void*)>> m_handlers;
};

} // namespace sim
