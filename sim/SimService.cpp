/*
 * Answers the marketplace operations a client sends. The constructor registers one member method
 * per operation name, and handle reaches it with a type-erased parameter record. Login, upload,
 * the two downloads and the delivery templates first check the seller against the store. Upload
 * also validates the listing with refusal before storing it. The list operations compare the
 * caller's ifmodifiedsince with a stamp kept in the store's settings and send the list only when
 * it changed. Downloads return one record per call, paged by a product id cursor, with their texts
 * Base64-encoded.
 */
#include "SimService.h"

#include "HtmlCleaner.h"
#include "core/TextHelpers.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Caps both the number of pictures in one listing and the range of their picid, 1 to 8.
constexpr int MaxPictures = 8;
// Start values below this are seconds after the upload; others are the Unix time of the start.
constexpr qint64 RelativeStartLimit = 100000000;

const QString WrongCredentials = u"Hibás felhasználónév vagy jelszó!"_s;
const QString AccountDisabled = u"Az ön fiókja le van tiltva!"_s;
const QString PriceComparisonPassword = u"pricoro-arfigyelo"_s;

// Checks only the first three bytes for the JPEG start marker FF D8 FF and also demands more than
// four bytes, so a five-byte array starting FF D8 FF passes.
bool IsJpeg(const QByteArray& bytes)
{
    return bytes.size() > 4 && static_cast<uchar>(bytes.at(0)) == 0xFF && static_cast<uchar>(bytes.at(1)) == 0xD8
        && static_cast<uchar>(bytes.at(2)) == 0xFF;
}

// Accepted listing durations in days are 1 to 11, 14 or 21; for example 12 or 0 is refused.
bool IsValidDuration(qint32 days)
{
    return (days >= 1 && days <= 11) || days == 14 || days == 21;
}

// A whole number of seconds from a text; an empty text is `fallback`, anything else invalid.
std::optional<qint64> SecondsOrEmpty(const QString& text, qint64 fallback)
{
    // The text is trimmed first, so "  " counts as empty and " 42 " parses as 42, while "1.5" or
    // "abc" fails toLongLong and gives nullopt.
    if (text.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// fromSecsSinceEpoch gives local time, so the text depends on the host's time zone.
QString EndDateText(qint64 endTime)
{
    return QDateTime::fromSecsSinceEpoch(endTime).toString(u"yyyy.MM.dd. HH:mm:ss"_s);
}

} // namespace

// Each registration pairs an operation name with the member that answers it; an operation not
// listed here has no handler.
SimService::SimService(SimStore& store) : m_store(store)
{
    on(bq::Operation::dologin, &SimService::dologin);
    on(bq::Operation::checkhtml, &SimService::checkhtml);
    on(bq::Operation::getcountries, &SimService::getcountries);
    on(bq::Operation::getcategories, &SimService::getcategories);
    on(bq::Operation::getcatspecproperties, &SimService::getcatspecproperties);
    on(bq::Operation::getregions, &SimService::getregions);
    on(bq::Operation::getversions, &SimService::getversions);
    on(bq::Operation::doupload, &SimService::doupload);
    on(bq::Operation::dodownload, &SimService::dodownload);
    on(bq::Operation::dodownloadsold, &SimService::dodownloadsold);
    on(bq::Operation::getdeliverytemplates, &SimService::getdeliverytemplates);
}

template <typename Params, typename Answer>
void SimService::on(QLatin1StringView name, Answer (SimService::*method)(const Params&))
{
    // The lambda restores the concrete Params type from the void pointer and wraps the answer in a
    // shared_ptr<void>, whose deleter still destroys it as an Answer; callers must pass a record
    // of exactly the operation's Params type.
    m_handlers.insert(QString(name), [this, method](const void* params) -> std::shared_ptr<void> {
        return std::make_shared<Answer>((this->*method)(*static_cast<const Params*>(params)));
    });
}

std::shared_ptr<void> SimService::handle(const bq::WireOperation& operation, const void* params)
{
    // operation.name must be registered: QHash::value returns an empty std::function for an
    // unknown name, and calling that throws std::bad_function_call.
    return m_handlers.value(operation.name)(params);
}

QString SimService::pictureUrl(qint32 productId, int position) const
{
    // Builds m_publicUrl + "/kepek/<product>/<position>.jpg", so product 4000000 at position 2
    // ends in "/kepek/4000000/2.jpg"; until setPublicUrl is called the address has no base.
    return m_publicUrl + u"/kepek/%1/%2.jpg"_s.arg(productId).arg(position);
}

qint64 SimService::stamp(const QString& key) const
{
    // A missing setting reads as "0", and non-numeric text also gives 0 through toLongLong, so a
    // list without a stamp counts as never modified.
    return m_store.setting(key, u"0"_s).toLongLong();
}

std::optional<SimUser> SimService::authenticate(const QString& login, const QString& digest, qint32* code,
                                                QString* text) const
{
    const std::optional<SimUser> user = m_store.userByLogin(login);
    // The stored digest is compared with the trimmed client digest ignoring case, so upper- and
    // lower-case hex both match; an unknown login and a wrong digest give the same code 2.
    if (!user || user->passwordDigest.compare(digest.trimmed(), Qt::CaseInsensitive) != 0) {
        *code = 2;
        *text = WrongCredentials;
        return std::nullopt;
    }
    // Checked after the password, so a disabled account with a wrong password still reports code
    // 2, and only a correct password leads to code 3.
    if (user->disabled) {
        *code = 3;
        *text = AccountDisabled;
        return std::nullopt;
    }
    return user;
}

bq::DologinAnswer SimService::dologin(const bq::DologinParams& params)
{
    bq::DologinAnswer answer;
    const std::optional<SimUser> user
        = authenticate(params.userbase_login, params.userbase_password, &answer.returncode, &answer.returntext);
    if (!user)
        return answer;
    // The note is kept per login under the settings key "last_login_note:<login>", replacing the
    // previous one.
    m_store.setSetting(u"last_login_note:"_s + user->login, params.userbase_note);
    answer.returncode = 1;
    answer.returntext = u"Sikeres bejelentkezés."_s;
    answer.userbase_id = user->id;
    answer.userbase_feature = user->feature;
    return answer;
}

bq::CheckhtmlAnswer SimService::checkhtml(const bq::CheckhtmlParams& params)
{
    // Returns the cleaned description with return code 0, where the other operations use 1 on
    // success.
    return {0, u"A leírás ellenőrzése megtörtént."_s, CleanHtml(params.product_description)};
}

namespace {

// A list is sent whole when the caller asks for everything or holds an older copy.
bool changedSince(const bq::IfModifiedSinceParams& params, qint64 modified)
{
    // With a stamp of 120, a caller sending 0 or 100 gets the list, while one sending 120 or 130
    // gets an empty list but still the stamp.
    return params.ifmodifiedsince <= 0 || params.ifmodifiedsince < modified;
}

} // namespace

bq::ItemListAnswer SimService::getcountries(const bq::IfModifiedSinceParams& params)
{
    const qint64 modified = stamp(u"countries_stamp"_s);
    const bool changed = changedSince(params, modified);
    // The stamp is returned whether or not the list is, so the caller can send it back on its next
    // request.
    return {1, u"OK"_s, changed ? m_store.countries() : bq::itemlist{}, static_cast<qint32>(modified)};
}

bq::CategoriesAnswer SimService::getcategories(const bq::IfModifiedSinceParams& params)
{
    const qint64 modified = stamp(u"categories_stamp"_s);
    const bool changed = changedSince(params, modified);
    return {1, u"OK"_s, changed ? m_store.categories() : bq::categoryresultlist{}, static_cast<qint32>(modified)};
}

bq::CatSpecPropertiesAnswer SimService::getcatspecproperties(const bq::IfModifiedSinceParams& params)
{
    // Shares the categories stamp, so properties are resent whenever the categories stamp changes.
    const qint64 modified = stamp(u"categories_stamp"_s);
    const bool changed = changedSince(params, modified);
    return {1, u"OK"_s, changed ? m_store.properties() : bq::catspecpropresultlist{}, static_cast<qint32>(modified)};
}

bq::ItemListAnswer SimService::getregions(const bq::IfModifiedSinceParams& params)
{
    const qint64 modified = stamp(u"regions_stamp"_s);
    const bool changed = changedSince(params, modified);
    return {1, u"OK"_s, changed ? m_store.regions() : bq::itemlist{}, static_cast<qint32>(modified)};
}

bq::VersionsAnswer SimService::getversions(const bq::IfModifiedSinceParams&)
{
    bq::versions data;
    // Ignores its parameters and reports the three stamps as text; qor_version falls back to 27
    // when the setting is absent.
    data.categories = QString::number(stamp(u"categories_stamp"_s));
    data.regions = QString::number(stamp(u"regions_stamp"_s));
    data.countries = QString::number(stamp(u"countries_stamp"_s));
    data.qor_version = m_store.setting(u"qor_version"_s, u"27"_s).toInt();
    data.qor_pageurl = m_publicUrl + u"/brontalqor/"_s;
    data.qor_downloadurl = m_publicUrl + u"/brontalqor/letoltes"_s;
    return {1, u"OK"_s, data};
}

QString SimService::refusal(const SimUser& user, const bq::marlioproduct& product) const
{
    // Checks run in this order, and the first failing one gives the only reason returned, so a
    // product with an empty title and a bad category reports just the title.
    if (product.product_title.trimmed().isEmpty())
        return u"Hiányzik a termék megnevezése."_s;
    if (product.product_quantity < 1)
        return u"A darabszámnak legalább 1-nek kell lennie."_s;
    if (product.product_start_price < 1)
        return u"A kikiáltási árnak nagyobbnak kell lennie 0 Ft-nál."_s;
    // A minimum or fixed price of 0 means none and is not compared; otherwise it must be at least
    // the start price, so start 1000 with minimum 900 is refused.
    if (product.product_min_price != 0 && product.product_min_price < product.product_start_price)
        return u"A minimálár nem lehet kisebb a kikiáltási árnál."_s;
    if (product.product_fix_price != 0 && product.product_fix_price < product.product_start_price)
        return u"A fix ár nem lehet kisebb a kikiáltási árnál."_s;
    if (!m_store.isSelectableCategory(product.product_category_id))
        return u"Érvénytelen kategória (%1): csak alkategória választható."_s.arg(product.product_category_id);
    if (!m_store.countryExists(product.product_country_id))
        return u"Ismeretlen ország: %1."_s.arg(product.product_country_id);
    // The region must exist in the store only for country id 506; other countries skip the region
    // check.
    if (product.product_country_id == 506 && !m_store.regionExists(product.product_region_id))
        return u"Magyarországi termékhez megyét kell választani."_s;
    if (!IsValidDuration(product.duration))
        return u"Érvénytelen időtartam: %1 nap."_s.arg(product.duration);
    // Template id 0 means none; any other id must belong to this seller.
    if (product.product_delivery_template_id != 0
        && !m_store.ownsDeliveryTemplate(user.id, product.product_delivery_template_id))
        return u"Ismeretlen szállítási sablon: %1."_s.arg(product.product_delivery_template_id);
    // An empty start date is allowed, and only text that is not a whole number is refused here.
    if (!SecondsOrEmpty(product.product_start_date, 0))
        return u"Érvénytelen kezdési időpont: %1."_s.arg(product.product_start_date);
    for (const qint32 mandatory : m_store.mandatoryProperties(product.product_category_id)) {
        // A mandatory property counts as given only if some entry has its id and a value that is
        // not blank after trimming.
        const bool given = std::any_of(product.product_csp.begin(), product.product_csp.end(),
                                       [mandatory](const bq::product_set_csp& value) {
                                           return value.csp_id == mandatory && !value.csp_value.trimmed().isEmpty();
                                       });
        if (!given)
            return u"Hiányzik egy kötelező kategóriaspecifikus tulajdonság (%1)."_s.arg(mandatory);
    }
    // A missing picture list is treated as empty.
    const bq::Array_Of_marlioimage images = product.product_image.value_or(bq::Array_Of_marlioimage{});
    if (images.size() > MaxPictures)
        return u"Legfeljebb %1 kép tölthető fel."_s.arg(MaxPictures);
    for (const bq::marlioimage& image : images) {
        if (image.picid < 1 || image.picid > MaxPictures)
            return u"Érvénytelen képsorszám: %1."_s.arg(image.picid);
        if (!IsJpeg(image.pic))
            return u"A(z) %1. kép nem JPEG formátumú."_s.arg(image.picid);
    }
    return {};
}

bq::DouploadAnswer SimService::doupload(const bq::DouploadParams& params)
{
    bq::DouploadAnswer answer;
    bq::productresult result;
    // The client's own product id is echoed back as tmpid so it can match the result to its
    // listing.
    result.tmpid = params.product.product_id;
    const std::optional<SimUser> user
        = authenticate(params.userbase_login, params.userbase_password, &answer.returncode, &answer.returntext);
    if (!user) {
        // authenticate has already set the answer's code and text; the result carries the same
        // text.
        result.returntext = answer.returntext;
        answer.result = result;
        return answer;
    }
    QString text = refusal(*user, params.product);
    std::optional<qint32> productId;
    if (text.isEmpty()) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The start text was validated by refusal, so value_or(0) only covers the empty case,
        // which starts the listing now.
        const qint64 start = SecondsOrEmpty(params.product.product_start_date, 0).value_or(0);
        productId = m_store.insertListing(user->id, params.product, SimStore::OnSale,
                                          start < RelativeStartLimit ? now + start : start);
        if (!productId)
            text = u"A terméket most nem sikerült eltárolni, kérjük próbálja újra később."_s;
    }
    // productId is unset both after a refusal and after a storage failure; either way the answer
    // carries code 0, and both the answer and the result carry the reason.
    if (!productId) {
        answer.returncode = 0;
        answer.returntext = text;
        result.returntext = text;
    } else {
        answer.returncode = 1;
        answer.returntext = u"OK"_s;
        result.product_id = *productId;
        result.returncode = 1;
        result.returntext = u"A termék sikeresen feltöltésre került."_s;
    }
    answer.result = result;
    return answer;
}

std::optional<SimUser> SimService::authenticatePriceComparison(const QString& userCode, const QString& digest) const
{
    // The password comes from the settings or the built-in fallback, and the digest must be the
    // MD5 hex of that service password, not of the seller's own.
    const QString password = m_store.setting(u"pricoro_password"_s, PriceComparisonPassword);
    const std::optional<SimUser> user = m_store.userByLogin(userCode);
    if (!user || user->disabled || digest.trimmed().compare(bq::Md5Hex(password.toUtf8()), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return user;
}

bq::DodownloadAnswer SimService::dodownload(const bq::DodownloadParams& params)
{
    bq::DodownloadAnswer answer;
    // The price-comparison service downloads a seller's listings with the seller's user code
    // and its own password.
    std::optional<SimUser> user = authenticatePriceComparison(params.userbase_login, params.userbase_password);
    // The seller login is tried only after the service check fails, so authenticate fills in the
    // code and text only when both fail.
    if (!user)
        user = authenticate(params.userbase_login, params.userbase_password, &answer.returncode, &answer.returntext);
    if (!user) {
        answer.result = bq::productresult{0, 0, 0, answer.returntext};
        return answer;
    }
    // An empty date means no bound, -1, which ListingCondition leaves out of the query.
    const std::optional<qint64> from = SecondsOrEmpty(params.fromdate, -1);
    const std::optional<qint64> until = SecondsOrEmpty(params.tildate, -1);
    if (!from || !until) {
        answer.returncode = 0;
        answer.returntext = u"Érvénytelen dátumszűrés."_s;
        answer.result = bq::productresult{0, 0, 0, answer.returntext};
        return answer;
    }
    // The until-date names a day: the whole day counts.
    const ListingFilter filter{user->id, params.downloadtype & 30, *from, *until < 0 ? -1 : *until + 86399};
    answer.returncode = 1;
    answer.returntext = u"OK"_s;
    // The listing after params.product_id is returned, and its id is the caller's next cursor. The
    // count covers every listing matching the filter, and when no listing is left the id is 0
    // while the code stays 1.
    std::optional<bq::marlioproduct> product = m_store.nextListing(filter, params.product_id);
    answer.result = bq::productresult{product ? product->product_id : 0, 0,
                                      static_cast<qint32>(m_store.countListings(filter)), QString()};
    if (!product)
        return answer;
    product->product_title = bq::EncodeBase64Text(product->product_title);
    product->product_subtitle = bq::EncodeBase64Text(product->product_subtitle);
    product->product_description = bq::EncodeBase64Text(product->product_description);
    product->product_place = bq::EncodeBase64Text(product->product_place);
    for (bq::product_set_csp& value : product->product_csp)
        value.csp_value = bq::EncodeBase64Text(value.csp_value);
    // nextListing always fills product_image, possibly empty, and stores each picture's position
    // as text in picurl, which is turned into the picture's address here.
    for (bq::marlioimage& image : *product->product_image)
        image.picurl = pictureUrl(product->product_id, image.picurl.toInt());
    answer.product = std::move(product);
    return answer;
}

bq::DodownloadsoldAnswer SimService::dodownloadsold(const bq::DodownloadsoldParams& params)
{
    bq::DodownloadsoldAnswer answer;
    const std::optional<SimUser> user
        = authenticate(params.userbase_login, params.userbase_password, &answer.returncode, &answer.returntext);
    if (!user) {
        answer.result = bq::productresult{0, 0, 0, answer.returntext};
        return answer;
    }
    // An empty fromtime means 0, so every sold item of the seller counts.
    const std::optional<qint64> from = SecondsOrEmpty(params.fromtime, 0);
    if (!from) {
        answer.returncode = 0;
        answer.returntext = u"Érvénytelen időpont."_s;
        answer.result = bq::productresult{0, 0, 0, answer.returntext};
        return answer;
    }
    answer.returncode = 1;
    answer.returntext = u"OK"_s;
    // Paged like dodownload by the product id cursor; next pairs the item with its end time.
    const auto next = m_store.nextSold(user->id, *from, params.product_id);
    answer.result = bq::productresult{next ? next->first.product_id : 0, 0,
                                      static_cast<qint32>(m_store.countSold(user->id, *from)), QString()};
    if (!next)
        return answer;
    bq::soldproduct item = next->first;
    item.product_title = bq::EncodeBase64Text(item.product_title);
    // The end time is sent as formatted text in product_end_date, Base64-encoded like the other
    // texts.
    item.product_end_date = bq::EncodeBase64Text(EndDateText(next->second));
    item.userbase_name = bq::EncodeBase64Text(item.userbase_name);
    item.userbase_email = bq::EncodeBase64Text(item.userbase_email);
    item.userbase_phone1 = bq::EncodeBase64Text(item.userbase_phone1);
    answer.product = item;
    return answer;
}

bq::GetdeliverytemplatesAnswer SimService::getdeliverytemplates(const bq::GetdeliverytemplatesParams& params)
{
    bq::GetdeliverytemplatesAnswer answer;
    QString text;
    const std::optional<SimUser> user
        = authenticate(params.userbase_login, params.userbase_password, &answer.returncode, &text);
    if (!user)
        return answer;
    answer.returncode = 1;
    answer.results = m_store.deliveryTemplates(user->id);
    for (bq::deliverytemplate& entry : answer.results) {
        entry.delivery_template_name = bq::EncodeBase64Text(entry.delivery_template_name);
        entry.delivery_template_description = bq::EncodeBase64Text(entry.delivery_template_description);
        for (bq::delivery& way : entry.list)
            way.type_name = bq::EncodeBase64Text(way.type_name);
    }
    return answer;
}

} // namespace sim
