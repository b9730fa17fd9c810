#pragma once
// The reader's grammar symbols. Single-character terminals are their character codes
// (quote 34, ',' 44, ':' 58, '[' 91, ']' 93, '{' 123, '}' 125); the rest start at 65536.
#include <cstdint>
#include <string>

namespace KorviPlugin::Data::Json {

enum class ParserToken : std::int32_t {
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

// The member name of a symbol, or the decimal character code of a terminal ("93").
std::string ToString(ParserToken token);

}  // namespace KorviPlugin::Data::Json
