#pragma once

#include <QString>
#include <stdexcept>

// An error that ends the current handler and is shown in the error box.
class VelnorError : public std::runtime_error {
public:
    explicit VelnorError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A typed text that is not a whole number.
class ConversionError : public VelnorError {
public:
    using VelnorError::VelnorError;
};

// The printer could not be reached or refused the job.
class PrintError : public VelnorError {
public:
    using VelnorError::VelnorError;
};

// A file could not be written; the message says which one and why.
class WriteError : public VelnorError {
public:
    using VelnorError::VelnorError;
};

// The framework's integer conversion: optional leading blanks, an optional
// sign, decimal digits, within 32 bits. Anything else throws ConversionError.
int toInt(const QString& text);
