/*
 * Downloads the seller's sold items into the QorSold ledger and keeps the time of the last
 * complete run in the settings. run starts at cursor 1 with the seconds from LastSoldDownloadTime,
 * stores each answered item through storeItem, and follows each answer's product code as the next
 * cursor until it gets 0. Any failed call, bad answer or failed store breaks the run off at once.
 * ShippingCostText and SoldEndDate turn wire values into the ledger's text and date.
 */
#include "download/SoldItemsDownload.h"

#include "core/DatabaseConnection.h"
#include "core/DateTimeText.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"
#include "download/DownloadTexts.h"
#include "service/MarlioServerPort.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace bq {

LastSoldDownloadTime::LastSoldDownloadTime(SettingsFile& settings, QString userName)
    : m_settings(settings), m_key(u"LUT"_s + userName)
{
}

std::optional<QDateTime> LastSoldDownloadTime::read() const
{
    // Empty decoded text means no stored time; non-empty text is left to ParseDateTimeText.
    const QString text = DecodeBase64Text(m_settings.ReadSetting(m_key));
    if (text.isEmpty())
        return std::nullopt;
    return ParseDateTimeText(text);
}

void LastSoldDownloadTime::write(const QDateTime& time)
{
    // Not written: the next download asks again from the older time, and the items it already
    // has are skipped by their code.
    static_cast<void>(m_settings.WriteSetting(m_key, EncodeBase64Text(FormatDateTimeText(time))));
}

qint64 LastSoldDownloadTime::sinceSeconds() const
{
    // For a stored local time of 10:00, the marketplace is sent the seconds of 10:00 universal
    // time on that day, whatever the local offset.
    const std::optional<QDateTime> last = read();
    if (!last)
        return 0;
    // The local date and time counted as if they were universal time.
    return QDateTime(last->date(), last->time(), QTimeZone::utc()).toSecsSinceEpoch();
}

QString ShippingCostText(qint32 deliveryFlag)
{
    // Any flag but 0 and 1, negative ones included, gives the third text.
    switch (deliveryFlag) {
    case 0:
        return u"Rugalmas"_s;
    case 1:
        return u"Eladó"_s;
    default:
        return u"Vevő"_s;
    }
}

std::optional<QDate> SoldEndDate(const QString& decodedEndDate)
{
    // Only the first three fields are read, so anything after them, such as an empty field after a
    // final dot, is ignored. Each field is trimmed first, which allows spaces after the dots.
    const QStringList fields = SplitFields(decodedEndDate, u'.');
    if (fields.size() < 3)
        return std::nullopt;
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[i] = fields.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // QDate rejects impossible values such as month 13 or day 32, which then give nothing.
    const QDate date(parts[0], parts[1], parts[2]);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

SoldItemsDownload::SoldItemsDownload(MarlioServerPort& port, DatabaseConnection& sold, SettingsFile& settings,
                                     UserInteraction& ui, Clock clock)
    : m_port(port), m_sold(sold), m_settings(settings), m_ui(ui), m_clock(std::move(clock))
{
}

SoldDownloadOutcome SoldItemsDownload::run(const QString& userName, const QString& passwordDigest)
{
    LastSoldDownloadTime lastTime(m_settings, userName);
    // The clock is read before the first call, so an item sold while the run is going falls after
    // the saved time and is asked for again next time.
    const QDateTime started = m_clock();
    // The since value is fixed for the whole run, and it is 0 without a stored time.
    const QString since = QString::number(lastTime.sinceSeconds());
    SoldDownloadOutcome outcome;
    m_ui.beginProgress(QString(), 0);
    m_ui.setBusy(true);
    for (qint32 cursor = 1;;) {
        const Result<DodownloadsoldAnswer> answer = m_port.dodownloadsold(userName, passwordDigest, cursor, since);
        // There is no retry here: a failed call or an answer without a result ends the run as
        // broken off.
        if (!answer || !answer->result) {
            outcome.brokenOff = true;
            outcome.error = answer ? u"a szolgáltatás válasza hiányos."_s : answer.errorText();
            break;
        }
        ++outcome.calls;
        if (cursor == 1) {
            outcome.total = answer->result->returncode;
            m_ui.beginProgress(QString(), outcome.total);
        }
        const qint32 next = answer->result->product_id;
        if (next == 0)
            break;
        m_ui.setProgress(outcome.calls);
        // A product code that does not move forward would ask for the same item forever.
        Status stored = next == cursor ? Status(Error{u"a szolgáltatás ugyanazt a tételt küldte újra."_s})
                                       : (answer->product ? storeItem(*answer->product, outcome)
                                                          : Status(Error{u"a szolgáltatás válasza hiányos."_s}));
        if (!stored) {
            outcome.brokenOff = true;
            outcome.error = stored.errorText();
            break;
        }
        cursor = next;
    }
    m_ui.setBusy(false);
    m_ui.endProgress();
    if (outcome.brokenOff) {
        m_ui.error(SoldDownloadBrokenOffText(outcome.error, outcome.stored));
    } else {
        lastTime.write(started);
        m_ui.notice(SoldDownloadDoneText(outcome.stored));
    }
    return outcome;
}

Status SoldItemsDownload::storeItem(const soldproduct& item, SoldDownloadOutcome& outcome)
{
    const QSqlDatabase db = m_sold.database();
    QSqlQuery present(db);
    present.prepare(u"SELECT COUNT(Procod) FROM QorSold WHERE Procod = ?"_s);
    present.addBindValue(item.product_id);
    if (!present.exec() || !present.next())
        return Error{present.lastError().text()};
    // A product code already in the ledger counts as skipped and returns success, so the run goes
    // on.
    if (present.value(0).toLongLong() != 0) {
        ++outcome.skipped;
        return {};
    }
    const std::optional<QDate> ended = SoldEndDate(DecodeBase64Text(item.product_end_date));
    // A bad end date is an error, and it breaks off the whole run rather than skipping the item.
    if (!ended)
        return Error{u"hibás lejárati dátum a(z) %1 tételnél."_s.arg(item.product_id)};
    QSqlQuery insert(db);
    insert.prepare(u"INSERT INTO QorSold (Procod, ProductName, CustUserName, CustRealName, ProductQt, Climail, Clitel,"
                   " ShippingCost, ProductPrice, Prodatfin) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // The bind order follows the column list above. The end date is stored as FormatDateText's
    // text.
    insert.addBindValue(item.product_id);
    insert.addBindValue(DecodeBase64Text(item.product_title));
    insert.addBindValue(item.userbase_login);
    insert.addBindValue(DecodeBase64Text(item.userbase_name));
    insert.addBindValue(item.product_quantity);
    insert.addBindValue(DecodeBase64Text(item.userbase_email));
    insert.addBindValue(DecodeBase64Text(item.userbase_phone1));
    insert.addBindValue(ShippingCostText(item.product_delivery_flag));
    insert.addBindValue(item.product_current_price);
    insert.addBindValue(FormatDateText(*ended));
    if (!insert.exec())
        return Error{insert.lastError().text()};
    ++outcome.stored;
    return {};
}

} // namespace bq
