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

// Either a value or an Error. Errors travel as values, never as exceptions.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_data); }
    T& value() & { return std::get<T>(m_data); }
    T&& value() && { return std::get<T>(std::move(m_data)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<Error>(m_data); }
    QString errorText() const { return ok() ? QString() : error().text; }

private:
    std::variant<T, Error> m_data;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *m_error; }
    QString errorText() const { return ok() ? QString() : m_error->text; }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

} // namespace bq
