#pragma once
// Encrypted fields of a web form: any form type with AddField(name, value).
#include "foundation/security/aes_util.h"
#include "foundation/security/key_assets.h"

#include <string_view>

namespace KorviPlugin::Security::WWWFormAESExtention {

// The field `field` with the AES text form of `value` (default AES key and IV).
template <typename Form>
void AddFieldAES(Form& wwwForm, std::string_view field, std::string_view value) {
    wwwForm.AddField(field, AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

// Both the field name and the value in the AES text form.
template <typename Form>
void AddFieldAESAll(Form& wwwForm, std::string_view field, std::string_view value) {
    const std::string key = AESKey::DefaultKey();
    const std::string iv = AESKey::DefaultIV();
    wwwForm.AddField(AESUtil::Encrypt(field, key, iv), AESUtil::Encrypt(value, key, iv));
}

}  // namespace KorviPlugin::Security::WWWFormAESExtention
