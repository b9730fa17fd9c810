#include "menus/loading/loading_bar.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "ui/roots/load_root_controller.h"

namespace UI {

void LoadingBar::on_create() {
    instance_ = this;
    Register();
}

void LoadingBar::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
    Withdraw();
}

bool LoadingBar::IsShowing() const { return object().active_in_hierarchy(); }

void LoadingBar::on_enable() { iProgress = fill_ = logged_ = 0; }

void LoadingBar::on_disable() { iProgress = fill_ = logged_ = 0; }

void LoadingBar::on_update() {
    if (iProgress != logged_) engine::log::info("[UI] Loading " + engine::format_general(iProgress, 7));
    fill_ = iProgress;
    if (isLoaded) {
        if (iProgress <= 1) {
            iProgress += time().delta_time() / quickTime;
        } else {
            isLoaded = false;
            if (LoadRootController* root = LoadRootController::instance()) root->ShowLoad(LoadType::None);
        }
    }
    logged_ = iProgress;
}

}  // namespace UI
