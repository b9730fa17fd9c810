#include "foundation/json/json_exception.h"

#include "engine/base/number_text.h"
#include "engine/base/utf16.h"
#include "foundation/json/j_array.h"

namespace KorviPlugin::Data::Json {

namespace {

std::string token_message(ParserToken token) { return "Invalid token '" + ToString(token) + "' in input string"; }

std::string character_message(char16_t character) {
    return "Invalid character '" + engine::utf16::unit_to_utf8(character) + "' in input string";
}

}  // namespace

JsonException::JsonException()
    : std::runtime_error("Exception of type 'KorviPlugin.Data.Json.JsonException' was thrown.") {}
JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}
JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}
JsonException::JsonException(ParserToken token) : std::runtime_error(token_message(token)) {}
JsonException::JsonException(ParserToken token, std::exception_ptr inner)
    : std::runtime_error(token_message(token)), inner_(std::move(inner)) {}
JsonException::JsonException(char16_t character) : std::runtime_error(character_message(character)) {}
JsonException::JsonException(char16_t character, std::exception_ptr inner)
    : std::runtime_error(character_message(character)), inner_(std::move(inner)) {}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException("Try to do " + std::string(operation) + "() on " + std::string(ToString(token.Type())) +
                    " token! (name=\"" + token.Name() + "\")") {}

JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view from_type, std::string_view to_type) {
    return JInvalidTypeException("Can not cast from " + std::string(from_type) + " to " + std::string(to_type) + "!");
}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException("Index " + engine::format_decimal(index) + " out of array range! (count=" +
                    engine::format_decimal(array.Count()) + ",name=\"" + array.Name() + "\")") {}

std::string ToString(ParserToken token) {
    static constexpr const char* kNames[] = {
        "None", "Number",   "True",  "False",      "Null",  "CharSeq",   "Char",   "Text", "Object",  "ObjectPrime",
        "Pair", "PairRest", "Array", "ArrayPrime", "Value", "ValueRest", "String", "End",  "Epsilon",
    };
    const auto code = static_cast<std::int32_t>(token);
    const auto first = static_cast<std::int32_t>(ParserToken::None);
    if (code >= first && code < first + static_cast<std::int32_t>(std::size(kNames))) return kNames[code - first];
    return engine::format_decimal(code);
}

}  // namespace KorviPlugin::Data::Json
