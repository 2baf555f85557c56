/*
 * Parses fault-plan text into Fault entries, hands them out one call at a time, and writes the
 * remaining plan back as text. add parses every entry before it appends any. take finds the first
 * entry for an operation, or for "*", and counts it down. describe turns kinds back into names
 * with the same table that parsing uses.
 */
#include "FaultPlan.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Each kind has exactly one name, so describe's reverse lookup finds a single name.
const QList<std::pair<QString, Fault::Kind>> KindNames = {
    {u"delay"_s, Fault::Kind::Delay},          {u"timeout"_s, Fault::Kind::Timeout},
    {u"http500"_s, Fault::Kind::Http500},      {u"fault"_s, Fault::Kind::SoapFault},
    {u"malformed"_s, Fault::Kind::Malformed},  {u"drop"_s, Fault::Kind::Drop},
    {u"drop-after"_s, Fault::Kind::DropAfter}, {u"delay-after"_s, Fault::Kind::DelayAfter},
    {u"trickle"_s, Fault::Kind::Trickle},
};

// The kinds that need their milliseconds.
bool NeedsMilliseconds(Fault::Kind kind)
{
    return kind == Fault::Kind::Delay || kind == Fault::Kind::DelayAfter || kind == Fault::Kind::Trickle;
}

std::optional<Fault> ParseEntry(const QString& entry)
{
    const QStringList parts = entry.trimmed().split(u':');
    // "doupload:fault:2" splits into three parts; "doupload" alone or a fourth part is rejected.
    if (parts.size() < 2 || parts.size() > 3 || parts.at(0).isEmpty())
        return std::nullopt;
    Fault fault;
    fault.operation = parts.at(0);
    const QStringList kindAndValue = parts.at(1).split(u'=');
    bool known = false;
    for (const auto& [name, kind] : KindNames) {
        if (name == kindAndValue.at(0)) {
            fault.kind = kind;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    // Any kind may carry a value, but the kinds in NeedsMilliseconds must have one:
    // "getregions:trickle" is rejected, while "wsdl:http500=5" keeps 5.
    if (kindAndValue.size() == 2) {
        bool ok = false;
        fault.milliseconds = kindAndValue.at(1).toInt(&ok);
        if (!ok || fault.milliseconds < 0)
            return std::nullopt;
    } else if (NeedsMilliseconds(fault.kind)) {
        return std::nullopt;
    }
    // Without a count, remaining stays at its default of 1.
    if (parts.size() == 3) {
        bool ok = false;
        fault.remaining = parts.at(2).toInt(&ok);
        if (!ok || fault.remaining < 0)
            return std::nullopt;
    }
    return fault;
}

} // namespace

bool FaultPlan::add(const QString& text, QString* error)
{
    QList<Fault> parsed;
    for (const QString& entry : text.split(u',', Qt::SkipEmptyParts)) {
        const std::optional<Fault> fault = ParseEntry(entry);
        if (!fault) {
            *error = u"Érvénytelen hibabeállítás: %1"_s.arg(entry.trimmed());
            return false;
        }
        parsed.append(*fault);
    }
    m_faults.append(parsed);
    return true;
}

std::optional<Fault> FaultPlan::take(const QString& operation)
{
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        // Entries are checked in order, so an earlier "*" entry shadows later entries for a named
        // operation.
        Fault& fault = m_faults[i];
        if (fault.operation != operation && fault.operation != u"*")
            continue;
        const Fault taken = fault;
        // The copy taken above keeps the count as it was before this call. With a count of 2, the
        // first call leaves 1 and the second removes the entry. A count of 0 is never decremented
        // and never removed.
        if (fault.remaining > 0 && --fault.remaining == 0)
            m_faults.removeAt(i);
        return taken;
    }
    return std::nullopt;
}

QString FaultPlan::describe() const
{
    QStringList entries;
    for (const Fault& fault : m_faults) {
        QString kind;
        for (const auto& [name, k] : KindNames) {
            if (k == fault.kind)
                kind = name;
        }
        // "=0" is left out, and a count of 0 is written as is, so the text reads back through add
        // as the same plan.
        if (fault.milliseconds > 0)
            kind += u'=' + QString::number(fault.milliseconds);
        entries.append(fault.operation + u':' + kind + u':' + QString::number(fault.remaining));
    }
    return entries.join(u',');
}

} // namespace sim
