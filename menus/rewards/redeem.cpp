/*
 * Turns a typed redeem code into one request, and the reply into either granted items or an error
 * line. A click cleans the field's text, raises waiting_ and sends the code; the reply lowers
 * waiting_, then closes the dialog and passes the items to the spree module, or shows the error.
 * The callbacks hold engine handles instead of raw pointers, so a reply that outlives the button
 * still delivers its items.
 */
#include "menus/rewards/redeem.h"

#include "client/core/client.h"
#include "engine/ui/selectable.h"
#include "engine/ui/utf8.h"
#include "foundation/localization/localized_util.h"
#include "menus/pay/pay_goods.h"
#include "services/spree/interface.h"
#include "services/spree/mod_spree.h"
#include "ui/base/ui_info.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {

std::string BtnGetExChange::CleanCode(std::string_view typed) {
    std::u32string code = engine::ui::decode_utf8(typed);
    // Works on decoded code points, so the full-width space 0x3000 is one comparison like the
    // ASCII blanks.
    auto blank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x3000; };
    std::size_t begin = 0, end = code.size();
    while (begin < end && blank(code[begin])) ++begin;
    while (end > begin && blank(code[end - 1])) --end;
    // Trimmed first and cut second, so leading blanks use up none of the limit. Input of blanks
    // alone leaves begin == end and gives an empty code.
    code = code.substr(begin, std::min(end - begin, kMaxCodeLength));
    return engine::ui::encode_utf8(code);
}

std::string BtnGetExChange::PlainError(std::string_view text) {
    std::u32string plain = engine::ui::decode_utf8(text);
    for (char32_t& c : plain)
        if (c < 0x20 || c == 0x7f) c = U' ';
    // Counted in code points, so the cut cannot split a multi-byte character.
    if (plain.size() > kMaxErrorLength) plain.resize(kMaxErrorLength);
    return engine::ui::encode_utf8(plain);
}

void BtnGetExChange::on_create() {
    if (engine::ui::InputField* field = ExchangeCode.get()) field->character_limit = int(kMaxCodeLength);
    if (auto* button = get_component<engine::ui::Button>())
        button->on_click.add([self = engine::Handle<BtnGetExChange>(this)] {
            if (BtnGetExChange* b = self.get()) b->OnClick();
        });
}

// waiting_ is left as it is: a code sent before the dialog was closed still blocks clicks until
// its reply comes.
void BtnGetExChange::on_enable() {
    if (engine::ui::InputField* field = ExchangeCode.get()) field->set_text("");
    SetText(labError, "");
}

void BtnGetExChange::OnClick() {
    if (waiting_) return;
    SetText(labError, "");
    const engine::ui::InputField* field = ExchangeCode.get();
    const std::string code = CleanCode(field ? field->text() : std::string());
    if (code.empty()) {
        SetText(labError, LocalizedUtil::t("UI_BTNGETEXCHANGE_ONENABLE"));
        return;
    }
    // Raised before the call, so a reply delivered inside the call would still be the last to
    // write it.
    waiting_ = true;
    GameClient::Interface::GetChangeReward(
        true, code,
        [self = engine::Handle<BtnGetExChange>(this)](const std::optional<std::string>& netErr,
                                                      const std::optional<std::string>& err,
                                                      const std::vector<GameClient::AwardItem>& items) {
            BtnGetExChange* button = self.get();
            if (button) button->waiting_ = false;
            if (!netErr && !err) {
                if (button) SetText(button->labError, "");
                // A late reply must not close some other dialog that has opened meanwhile.
                if (MainUIController* ui = MainUIController::Instance();
                    ui && ui->CurrentDialogType() == DialogType::ExchangeReward)
                    ui->CloseDialogButton();
                if (GameClient::ModSpree* spree = GameClient::Client::Spree()) spree->GetAllReward(items);
                return;
            }
            // The network error wins when both are set.
            if (button) SetText(button->labError, PlainError(netErr ? *netErr : *err));
        });
}

void BtnReward::on_create() {
    if (auto* button = get_component<engine::ui::Button>())
        button->on_click.add([self = engine::Handle<BtnReward>(this)] {
            if (BtnReward* b = self.get()) b->OnClick();
        });
}

void BtnReward::OnClick() {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::ExchangeReward);
}

}  // namespace UI
