#pragma once
// The library's errors: JsonException and its two specialisations.
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/parser_token.h"

namespace KorviPlugin::Data::Json {

class JToken;
class JArray;

class JsonException : public std::runtime_error {
public:
    JsonException();
    explicit JsonException(const std::string& message);
    JsonException(const std::string& message, std::exception_ptr inner);
    // "Invalid token '{0}' in input string".
    explicit JsonException(ParserToken token);
    JsonException(ParserToken token, std::exception_ptr inner);
    // "Invalid character '{0}' in input string", the UTF-16 code unit shown as a character.
    explicit JsonException(char16_t character);
    JsonException(char16_t character, std::exception_ptr inner);

    std::string Message() const { return what(); }
    // The error this one was raised for, or null.
    const std::exception_ptr& InnerException() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message);
    // "Try to do {0}() on {1} token! (name=\"{2}\")".
    JInvalidTypeException(const JToken& token, std::string_view operation);
    // "Can not cast from {0} to {1}!" for a value type that cannot become a node.
    static JInvalidTypeException CannotCast(std::string_view from_type, std::string_view to_type);
};

class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message);
    // "Index {0} out of array range! (count={1},name=\"{2}\")".
    JIndexOutOfRangeException(const JArray& array, int index);
};

}  // namespace KorviPlugin::Data::Json
