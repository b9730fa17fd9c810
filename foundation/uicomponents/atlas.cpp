#include "foundation/uicomponents/atlas.h"

#include "engine/base/log.h"

void Atlas::OnAfterLoad() {
    if (Sprites.empty()) return;
    Dics.clear();
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        if (i >= SpriteNames.size()) {
            // The names must cover the sprites; the rest have no name to be found by.
            engine::log::error("[UI] atlas has " + std::to_string(Sprites.size()) + " sprites but " +
                               std::to_string(SpriteNames.size()) + " names");
            break;
        }
        const std::string& name = SpriteNames[i];
        if (!Sprites[i]) {
            engine::log::error("null sprite for " + name);
            continue;
        }
        Dics.try_emplace(name, Sprites[i]);
    }
}

engine::ui::SpritePtr Atlas::GetSprite(const std::string& spriteName) const {
    auto it = Dics.find(spriteName);
    return it == Dics.end() ? nullptr : it->second;
}

std::shared_ptr<Atlas> Atlas::FromSpriteAtlas(const engine::ui::SpriteAtlas& atlas) {
    auto a = std::make_shared<Atlas>();
    for (const auto& s : atlas.sprites()) {
        a->Sprites.push_back(s);
        a->SpriteNames.push_back(s->name);
    }
    a->OnAfterLoad();
    return a;
}
