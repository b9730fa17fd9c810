/*
 * Builds the update folder's path from the engine's streaming-assets path at each call.
 */
#include "services/util/sys_def.h"

#include "engine/files/files.h"

std::string SysDef::PERSISTENT_RES_URL() { return engine::files::streaming_assets_path().string() + "/update/"; }
