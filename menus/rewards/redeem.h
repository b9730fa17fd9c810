#pragma once
// The redeem-code dialog (ExchangeReward) and the button that opens it.
//
// The typed code is trimmed of surrounding blanks and cut to kMaxCodeLength
// characters before it is sent (inside the request's JSON body). An empty code
// shows "UI_BTNGETEXCHANGE_ONENABLE" and sends nothing; a failed redemption
// shows the service's or the network's error as plain text (control
// characters blanked, at most kMaxErrorLength characters) and keeps the
// dialog open.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace UI {

class BtnGetExChange : public engine::Component {
public:
    static constexpr std::size_t kMaxCodeLength = 32;
    static constexpr std::size_t kMaxErrorLength = 200;

    engine::Handle<engine::ui::Text> labError;
    engine::Handle<engine::ui::InputField> ExchangeCode;

    void OnClick();
    // Whether a redemption waits for its answer (further clicks do nothing).
    bool Waiting() const { return waiting_; }

    // The code as it is sent: trimmed, at most kMaxCodeLength characters.
    static std::string CleanCode(std::string_view typed);
    // A service or network text as shown.
    static std::string PlainError(std::string_view text);

    static void describe(engine::TypeBuilder<BtnGetExChange>& t) {
        t.field("labError", &BtnGetExChange::labError).field("ExchangeCode", &BtnGetExChange::ExchangeCode);
    }

protected:
    void on_create() override;
    void on_enable() override;

private:
    bool waiting_ = false;
};

// Opens the redeem dialog.
class BtnReward : public engine::Component {
public:
    void OnClick();

protected:
    void on_create() override;
};

}  // namespace UI
