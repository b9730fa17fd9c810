/*
 * Loads the client's two string tables into the localised dictionary by name.
 */
#include "client/core/lstring.h"

#include "foundation/localization/localized_dict.h"

void LString::Load_UIPrefabText() { LocalizedDict::Load("UIPrefabText"); }

void LString::Load_ClientScriptText() { LocalizedDict::Load("ClientScriptText"); }
