// The outcome of a data-file operation: success, or a message that names the file and the reason.
#pragma once

#include <QString>

#include <utility>

namespace stagefile {

class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(std::move(message)); }

    bool ok() const { return message_.isEmpty(); }
    // Japanese text the window can show as it stands.
    const QString &message() const { return message_; }

private:
    Status() = default;
    explicit Status(QString message) : message_(std::move(message)) {}

    QString message_;
};

} // namespace stagefile
