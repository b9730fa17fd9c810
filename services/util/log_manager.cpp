/*
 * Puts a fixed prefix before the message and hands it to the engine's info or error log.
 */
#include "services/util/log_manager.h"

#include <string>

#include "engine/base/log.h"

void LogManager::Log(std::string_view message) { engine::log::info("[Update] " + std::string(message)); }

void LogManager::LogError(std::string_view message) { engine::log::error("[Update] " + std::string(message)); }
