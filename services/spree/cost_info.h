#pragma once
// The cost of a bundle or a coin pack, and the completion through which the
// payment outside the game reports its outcome. Cost keeps the completion of
// the payment it starts; exactly one of CostSuccess, CostFail or CostCancel
// then answers it, once: the completion is let go before it runs, so a second
// or late report finds none and only logs.
#include <cstdint>
#include <functional>

namespace GameClient {

enum class CostType : std::int32_t { Free = 0, RMB = 1 };

class CostInfo {
public:
    using Done = std::function<void(bool)>;

    CostInfo() = default;
    // `value` in hundredths: the price is value / 100 (integer division).
    CostInfo(GameClient::CostType type, std::int32_t code, std::int32_t value)
        : CostType(type), PayCode(code), PayValue(value / 100) {}

    // Starts paying: keeps `onDone` until the outcome is reported (a later Cost replaces it).
    void Cost(Done onDone) { _onDone = std::move(onDone); }
    void CostSuccess() { Finish(true); }
    void CostFail() { Finish(false); }
    void CostCancel() { Finish(false); }
    // Whether a payment waits for its outcome.
    bool Pending() const { return static_cast<bool>(_onDone); }

    GameClient::CostType CostType = GameClient::CostType::Free;
    // The payment's product code.
    std::int32_t PayCode = 0;
    // The price.
    std::int32_t PayValue = 0;

private:
    void Finish(bool success);
    Done _onDone;
};

}  // namespace GameClient
