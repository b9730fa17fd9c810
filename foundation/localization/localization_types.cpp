/*
 * Makes LanguageEnum and the two localization components known to the type registry under their
 * string names.
 */
#include "foundation/localization/localization_types.h"

#include "foundation/localization/show_by_lang.h"
#include "foundation/localization/text_localized_helper.h"

namespace KorviPlugin::Localization {

void RegisterLocalizationTypes(engine::TypeRegistry& types) {
    // These names repeat the spellings in ToString, so a new language has to be added here as well
    // as in the enum, kAllLanguages and ToString.
    types.add_enum<LanguageEnum>("LanguageEnum", {{"unkonwn", LanguageEnum::unkonwn},
                                                  {"zh", LanguageEnum::zh},
                                                  {"zht", LanguageEnum::zht},
                                                  {"en", LanguageEnum::en},
                                                  {"fr", LanguageEnum::fr},
                                                  {"vi", LanguageEnum::vi}});
    types.add_component<TextLocalizedHelper>("TextLocalizedHelper");
    types.add_component<ShowByLang>("ShowByLang");
}

}  // namespace KorviPlugin::Localization
