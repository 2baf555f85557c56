/*
 * Begins a transaction on construction and rolls it back on destruction unless commit succeeded. A
 * transaction that never began is neither committed nor rolled back.
 */
#pragma once

#include <QSqlDatabase>

namespace bq {

// A transaction that rolls back unless committed.
class ScopedTransaction final {
public:
    explicit ScopedTransaction(QSqlDatabase db) : m_db(std::move(db)), m_started(m_db.transaction()) { }
    ~ScopedTransaction()
    {
        if (m_started && !m_committed)
            m_db.rollback();
    }
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;

    bool started() const { return m_started; }
    bool commit()
    {
        // A failed commit leaves m_committed false, so the destructor still rolls back.
        m_committed = m_started && m_db.commit();
        return m_committed;
    }

private:
    QSqlDatabase m_db;
    bool m_started;
    bool m_committed = false;
};

} // namespace bq
