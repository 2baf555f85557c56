#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace bq {

// A failure that crosses a module boundary: the Hungarian text the user is shown.
struct Error {
    QString text;
};

// Either a value or an error. Errors travel as values, never as exceptions. An error type other
// than Error carries what a caller needs to tell failures apart, and its `text` member.
template <typename T, typename E = Error> class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) { }
    Result(E error) : m_data(std::move(error)) { }

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_data); }
    T& value() & { return std::get<T>(m_data); }
    T&& value() && { return std::get<T>(std::move(m_data)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<E>(m_data); }
    QString errorText() const { return ok() ? QString() : error().text; }

private:
    std::variant<T, E> m_data;
};

template <typename E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) { }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const E& error() const { return *m_error; }
    QString errorText() const { return ok() ? QString() : m_error->text; }

private:
    std::optional<E> m_error;
};

using Status = Result<void>;

} // namespace bq
