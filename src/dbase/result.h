#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

/// Why work on a file did not succeed. Failures are values: the window that asked decides
/// between lamp, panel and message box.
struct Failure {
    enum class Kind {
        Missing, ///< no such file
        Denied,  ///< another program holds the file, or we lack the right
        Damaged, ///< the content is not what it should be, perhaps only while it is being rewritten
        Other,
        Pending, ///< not yet known: a share has not answered yet. A reason to wait, never to show a loss
    };

    Kind kind = Kind::Other;
    QString file;
    QString reason; ///< in German: the operator may get to read it

    QString message() const { return file + ": " + reason; }
};

/// A value, or the failure that stands in its place.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    explicit operator bool() const { return m_state.index() == 0; }

    T& operator*() & { return std::get<T>(m_state); }
    const T& operator*() const& { return std::get<T>(m_state); }
    T operator*() && { return std::get<T>(std::move(m_state)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<Failure>(m_state); }

    T valueOr(T fallback) const& { return *this ? **this : std::move(fallback); }
    T valueOr(T fallback) && { return *this ? *std::move(*this) : std::move(fallback); }

    /// Hands the value to the next step that can fail; a failure passes through.
    template <typename Step>
    std::invoke_result_t<Step, const T&> then(Step&& step) const
    {
        if (!*this)
            return failure();
        return std::forward<Step>(step)(**this);
    }

private:
    std::variant<T, Failure> m_state;
};

struct Success {};

/// The result of work that yields no value.
using Status = Result<Success>;
