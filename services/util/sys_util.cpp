/*
 * Provides digests, GUIDs and Base64 decoding as independent static helpers without shared state.
 * Digests and GUIDs are delegated to the security and engine code, while Base64 is decoded here by
 * hand, in groups of four characters.
 */
#include "services/util/sys_util.h"

#include <exception>

#include "engine/files/files.h"
#include "engine/system/guid.h"
#include "foundation/security/md5_util.h"
#include "foundation/security/text_bytes.h"
#include "services/util/log_manager.h"

using KorviPlugin::Security::Bytes;
using KorviPlugin::Security::MD5Util;
namespace TextBytes = KorviPlugin::Security::TextBytes;

std::string SysUtil::GetMD5HashFromFile(const std::string& fileName) {
    if (fileName.empty() || !engine::files::file_exists(fileName)) {
        LogManager::LogError("数据库文件不存在");
        return {};
    }
    try {
        return MD5Util::GetMD5ForFile(fileName);
    } catch (const std::exception& e) {
        // Whatever standard exception the read raised, callers see a std::runtime_error; only the
        // message text survives.
        throw std::runtime_error(std::string("GetMD5HashFromFile() fail,error:") + e.what());
    }
}

std::string SysUtil::GetMD5Str(std::string_view text) { return MD5Util::GetMD5(TextBytes::Ascii(text)); }

std::string SysUtil::CreateGUID() { return engine::Guid::random().to_compact_string(); }

std::string SysUtil::Base64Decode(std::string_view Message) {
    // A character's position is its 6-bit value; '=' comes last, at position 64, which marks
    // padding in the third and fourth places of a group.
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    if (Message.size() % 4 != 0) throw ArgumentError("不是正确的BASE64编码，请检查。", "Message");
    for (const char c : Message) {
        // Checking the whole text first means that find cannot return npos in the decoding loop
        // below.
        if (kAlphabet.find(c) == std::string_view::npos)
            throw ArgumentError("包含不正确的BASE64编码，请检查。", "Message");
    }
    Bytes bytes;
    bytes.reserve(Message.size() / 4 * 3);
    for (std::size_t i = 0; i < Message.size(); i += 4) {
        const unsigned i0 = static_cast<unsigned>(kAlphabet.find(Message[i]));
        const unsigned i1 = static_cast<unsigned>(kAlphabet.find(Message[i + 1]));
        const unsigned i2 = static_cast<unsigned>(kAlphabet.find(Message[i + 2]));
        const unsigned i3 = static_cast<unsigned>(kAlphabet.find(Message[i + 3]));
        // Four 6-bit values become three bytes. "TWFu" has the values 19, 22, 5 and 46: b0 = 76 +
        // 1 = 77, b1 = 353 % 256 = 97, b2 = 366 % 256 = 110, which is "Man". "TQ==" gives 77 and
        // two zeros, so only "M" is kept.
        const unsigned b0 = (i0 * 4 + (i1 / 16) % 4) % 256;
        const unsigned b1 = i2 == 64 ? 0 : (i1 * 16 + (i2 / 4) % 16) % 256;
        const unsigned b2 = i3 == 64 ? 0 : (i2 * 64 + i3) % 256;
        bytes.push_back(static_cast<std::uint8_t>(b0));
        if (b1 != 0) bytes.push_back(static_cast<std::uint8_t>(b1));
        if (b2 != 0) bytes.push_back(static_cast<std::uint8_t>(b2));
    }
    return TextBytes::DecodeUtf8(bytes);
}
