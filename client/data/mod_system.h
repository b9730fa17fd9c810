#pragma once
// The key-value tuning settings of play: the "Misc" table ("Key", "Value").
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/core/client_module.h"

namespace GameClient {

class ModSystem : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The value text of the key; empty when the table lacks it.
    std::string GetMiscValue(std::string_view key) const;
    // The value text as a number (decimal, '.' as the point); 0 when the key is
    // missing or the text is not a number of that type ("3.7" is no integer).
    template <class T>
    T GetMiscValue(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> miscDic;
};

template <>
std::int32_t ModSystem::GetMiscValue<std::int32_t>(std::string_view key) const;
template <>
std::int64_t ModSystem::GetMiscValue<std::int64_t>(std::string_view key) const;
template <>
float ModSystem::GetMiscValue<float>(std::string_view key) const;
template <>
double ModSystem::GetMiscValue<double>(std::string_view key) const;
template <>
std::string ModSystem::GetMiscValue<std::string>(std::string_view key) const;

}  // namespace GameClient
