#pragma once
// Small helpers of the boot and update layer: file and text digests, GUIDs, a
// Base64 text decoder and object helpers.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

// A bad argument, with the name of the parameter it concerns.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class SysUtil {
public:
    // The MD5 digest of the file's bytes as 32 lower-case hex digits. An empty
    // name or a missing file logs "数据库文件不存在" and gives the empty text;
    // a failure while reading throws std::runtime_error
    // "GetMD5HashFromFile() fail,error:" + its message.
    static std::string GetMD5HashFromFile(const std::string& fileName);
    // The MD5 digest of the text's ASCII bytes (other characters count as '?').
    static std::string GetMD5Str(std::string_view text);
    // A new random GUID as 32 lower-case hex digits.
    static std::string CreateGUID();
    // Decodes Base64 into UTF-8 text, dropping the second and third byte of a
    // group when they are zero. Throws ArgumentError (parameter "Message") for a
    // length that is not a multiple of 4 or a character outside the alphabet.
    static std::string Base64Decode(std::string_view Message);

    // A new map with the same keys and values; nothing for nothing.
    template <class Map>
    static std::optional<Map> CloneDictionary(const Map* map) {
        if (!map) return std::nullopt;
        return *map;
    }
    // The object's component of that kind, added first when it has none.
    template <class T>
    static T& GetComponent(engine::Object& object) {
        return object.get_or_add_component<T>();
    }
    // Kept for callers of the old UI event listener; there is nothing to clear.
    static void ClearUIEventListenerDelegate(engine::Object&) {}
};
