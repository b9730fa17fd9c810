#pragma once
// The loading screen's bar as the screens below the menus see it: the stack
// marks it loaded once a run's scene has been activated, the client feeds its
// progress. The bar belongs to the menus above this layer and registers itself
// here while it exists.
namespace UI {

class LoadingView {
public:
    // The bar that exists now, or null.
    static LoadingView* Current() { return current_; }

    // The fraction shown, 0 to 1.
    virtual void SetProgress(float fraction) = 0;
    // Reports loading done (true) or still running (false).
    virtual void SetIsLoaded(bool loaded) = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsShowing() const = 0;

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
