#pragma once
// The loading screen's bar as the screen stack sees it: the stack lets it
// finish once a run's scene has loaded. The bar belongs to the menus above this
// layer and registers itself here while it exists.
namespace UI {

class LoadingView {
public:
    // The bar that exists now, or null.
    static LoadingView* Current() { return current_; }

    // Reports loading done (true) or still running (false).
    virtual void SetIsLoaded(bool loaded) = 0;

protected:
    LoadingView() = default;
    ~LoadingView() = default;
    // The bar registers on creation and withdraws on destruction.
    void Register() { current_ = this; }
    void Withdraw() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline LoadingView* current_ = nullptr;
};

}  // namespace UI
