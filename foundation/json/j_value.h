#pragma once
// The value nodes (JBool, JString, JInt, JLong, JFloat, JDouble under JValue) and the
// two empty nodes JNull (JSON null) and JNone (a member that is not there).
//
// Number conversions between the numeric kinds:
//   64-bit int to 32-bit: the low 32 bits (2^32 + 1 gives 1);
//   float/double to int: truncated toward zero, clamped to the range, NaN gives 0;
//   to float/double: the nearest value (beyond the float range: an infinity of its sign).
// Lenient reads of a JString parse its text (invariant culture): OptBool takes "true" /
// "false" in any case; OptInt/OptLong a decimal integer; OptFloat/OptDouble a decimal
// number. Get... reads never parse text.
#include "foundation/json/j_token.h"

namespace KorviPlugin::Data::Json {

class JValue : public JToken {
public:
    // The node's plain value.
    virtual JPlainValue Value() const = 0;

    JPlainValue AsValue() const override { return Value(); }
    JPlainValue GetValue() const override { return Value(); }
    JPlainValue OptValue(JPlainValue) const override { return Value(); }
    std::string ToString() const override = 0;

protected:
    using JToken::JToken;
};

class JBool final : public JValue {
public:
    explicit JBool(bool value) noexcept : JValue(JType::Bool), value(value) {}
    const bool value;

    JPlainValue Value() const override { return value; }
    bool AsBool() const override { return value; }
    bool OptBool(bool = false) const override { return value; }
    std::optional<bool> GetBool() const override { return value; }
    using JToken::OptString;
    std::string OptString(std::string) const override { return ToString(); }
    std::string ToString() const override { return value ? "True" : "False"; }
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;

private:
    void write_raw(JsonWriter& writer) const override;
};

class JString final : public JValue {
public:
    explicit JString(std::string value) noexcept : JValue(JType::String), value(std::move(value)) {}
    const std::string value;

    JPlainValue Value() const override { return value; }
    const std::string& AsString() const override { return value; }
    std::optional<std::string> GetString() const override { return value; }
    using JToken::OptString;
    std::string OptString(std::string) const override { return value; }
    bool OptBool(bool def = false) const override;
    std::int32_t OptInt(std::int32_t def = 0) const override;
    std::int64_t OptLong(std::int64_t def = 0) const override;
    float OptFloat(float def = 0) const override;
    double OptDouble(double def = 0) const override;
    // The bare text, without quotes or escapes.
    std::string ToString() const override { return value; }
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;

private:
    void write_raw(JsonWriter& writer) const override;
};

// The four number nodes share their conversions; N is the held type.
template <class N>
class JNumber : public JValue {
public:
    const N value;

    JPlainValue Value() const override { return value; }
    std::int32_t AsInt() const override;
    std::int64_t AsLong() const override;
    float AsFloat() const override;
    double AsDouble() const override;
    std::int32_t OptInt(std::int32_t = 0) const override { return AsInt(); }
    std::int64_t OptLong(std::int64_t = 0) const override { return AsLong(); }
    float OptFloat(float = 0) const override { return AsFloat(); }
    double OptDouble(double = 0) const override { return AsDouble(); }
    std::optional<std::int32_t> GetInt() const override { return AsInt(); }
    std::optional<std::int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    using JToken::OptString;
    std::string OptString(std::string) const override { return ToString(); }
    // Decimal digits for ints; the general format with 7 (float) or 15 (double)
    // significant digits.
    std::string ToString() const override;
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    void Write(JsonWriter& writer) const override;

protected:
    explicit JNumber(N value) noexcept : JValue(JType::Number), value(value) {}

private:
    void write_raw(JsonWriter& writer) const override;
};

class JInt final : public JNumber<std::int32_t> {
public:
    explicit JInt(std::int32_t value) noexcept : JNumber(value) {}
    JRef<JToken> Copy() const override;
};

class JLong final : public JNumber<std::int64_t> {
public:
    explicit JLong(std::int64_t value) noexcept : JNumber(value) {}
    JRef<JToken> Copy() const override;
};

class JFloat final : public JNumber<float> {
public:
    explicit JFloat(float value) noexcept : JNumber(value) {}
    JRef<JToken> Copy() const override;
};

class JDouble final : public JNumber<double> {
public:
    explicit JDouble(double value) noexcept : JNumber(value) {}
    JRef<JToken> Copy() const override;
};

extern template class JNumber<std::int32_t>;
extern template class JNumber<std::int64_t>;
extern template class JNumber<float>;
extern template class JNumber<double>;

// JSON null. Equal to every JNull.
class JNull final : public JToken {
public:
    JNull() noexcept : JToken(JType::Null) {}
    explicit JNull(std::string name) : JToken(JType::Null) { SetName(std::move(name)); }

    bool Equals(const JToken& other) const override { return other.Type() == JType::Null; }
    std::size_t GetHashCode() const override { return 0; }
    std::string ToString() const override { return "null"; }
    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;
};

// A member that is not there, named after the asked name. Equal to every JNone.
class JNone final : public JToken {
public:
    JNone() noexcept : JToken(JType::None) {}
    explicit JNone(std::string name) : JToken(JType::None) { SetName(std::move(name)); }

    bool Equals(const JToken& other) const override { return other.Type() == JType::None; }
    std::size_t GetHashCode() const override { return 0; }
    std::string ToString() const override { return "null"; }
    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;
};

}  // namespace KorviPlugin::Data::Json
