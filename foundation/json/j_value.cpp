#include "foundation/json/j_value.h"

#include <cmath>
#include <limits>

#include "engine/base/number_text.h"
#include "foundation/json/json_writer.h"

namespace KorviPlugin::Data::Json {

namespace {

// Truncates toward zero, clamping to the range of I; NaN gives 0.
template <class I, class F>
I saturate(F value) noexcept {
    if (std::isnan(value)) return 0;
    constexpr auto lo = static_cast<F>(std::numeric_limits<I>::min());
    // 2^31 and 2^63 are exact in float and double; anything at or above them is out.
    constexpr auto hi = -lo;
    if (value <= lo) return std::numeric_limits<I>::min();
    if (value >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

// The nearest float; beyond the float range an infinity of the value's sign.
float nearest_float(double value) noexcept {
    // FLT_MAX plus half of its last unit: from here on the nearest float is infinity.
    constexpr double kOverflow = 3.4028235677973366e38;
    if (value >= kOverflow) return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

template <class N>
std::int32_t to_int(N value) noexcept {
    if constexpr (std::is_same_v<N, std::int32_t>) {
        return value;
    } else if constexpr (std::is_same_v<N, std::int64_t>) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    } else {
        return saturate<std::int32_t>(value);
    }
}

template <class N>
std::int64_t to_long(N value) noexcept {
    if constexpr (std::is_integral_v<N>) {
        return value;
    } else {
        return saturate<std::int64_t>(value);
    }
}

template <class N>
float to_float(N value) noexcept {
    if constexpr (std::is_same_v<N, double>) {
        return nearest_float(value);
    } else {
        return static_cast<float>(value);
    }
}

bool parse_bool(std::string_view text, bool& out) noexcept {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) text.remove_suffix(1);
    auto equals_ignoring_case = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equals_ignoring_case(text, "true")) {
        out = true;
        return true;
    }
    if (equals_ignoring_case(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

// ---- JBool

bool JBool::Equals(const JToken& other) const {
    const auto* that = dynamic_cast<const JBool*>(&other);
    return that && that->value == value;
}
std::size_t JBool::GetHashCode() const { return std::hash<bool>()(value); }
JRef<JToken> JBool::Copy() const { return JNew<JBool>(value); }
void JBool::Write(JsonWriter& writer) const { writer.Write(value); }
void JBool::write_raw(JsonWriter& writer) const { writer.raw_value(value); }

// ---- JString

bool JString::OptBool(bool def) const {
    bool parsed = false;
    return parse_bool(value, parsed) ? parsed : def;
}
std::int32_t JString::OptInt(std::int32_t def) const { return engine::parse_int32(value).value_or(def); }
std::int64_t JString::OptLong(std::int64_t def) const { return engine::parse_int64(value).value_or(def); }
float JString::OptFloat(float def) const { return engine::parse_float(value).value_or(def); }
double JString::OptDouble(double def) const { return engine::parse_double(value).value_or(def); }
bool JString::Equals(const JToken& other) const {
    const auto* that = dynamic_cast<const JString*>(&other);
    return that && that->value == value;
}
std::size_t JString::GetHashCode() const { return std::hash<std::string>()(value); }
JRef<JToken> JString::Copy() const { return JNew<JString>(value); }
void JString::Write(JsonWriter& writer) const { writer.Write(std::string_view(value)); }
void JString::write_raw(JsonWriter& writer) const { writer.raw_value(value); }

// ---- numbers

template <class N>
std::int32_t JNumber<N>::AsInt() const {
    return to_int(value);
}
template <class N>
std::int64_t JNumber<N>::AsLong() const {
    return to_long(value);
}
template <class N>
float JNumber<N>::AsFloat() const {
    return to_float(value);
}
template <class N>
double JNumber<N>::AsDouble() const {
    return static_cast<double>(value);
}

template <class N>
std::string JNumber<N>::ToString() const {
    if constexpr (std::is_integral_v<N>) {
        return engine::format_decimal(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<N, float>) {
        return engine::format_general(value, 7);
    } else {
        return engine::format_general(value, 15);
    }
}

template <class N>
bool JNumber<N>::Equals(const JToken& other) const {
    // Same class only: a JInt 1 never equals a JLong 1. NaN equals nothing.
    const auto* that = dynamic_cast<const JNumber<N>*>(&other);
    return that && that->value == value;
}

template <class N>
std::size_t JNumber<N>::GetHashCode() const {
    return std::hash<N>()(value);
}

template <class N>
void JNumber<N>::Write(JsonWriter& writer) const {
    writer.Write(value);
}

template <class N>
void JNumber<N>::write_raw(JsonWriter& writer) const {
    writer.raw_value(value);
}

template class JNumber<std::int32_t>;
template class JNumber<std::int64_t>;
template class JNumber<float>;
template class JNumber<double>;

JRef<JToken> JInt::Copy() const { return JNew<JInt>(value); }
JRef<JToken> JLong::Copy() const { return JNew<JLong>(value); }
JRef<JToken> JFloat::Copy() const { return JNew<JFloat>(value); }
JRef<JToken> JDouble::Copy() const { return JNew<JDouble>(value); }

// ---- JNull, JNone

JRef<JToken> JNull::Copy() const { return JNew<JNull>(); }
void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }
JRef<JToken> JNone::Copy() const { return JNew<JNone>(); }
void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }

}  // namespace KorviPlugin::Data::Json
