#pragma once
// A skill's argument table (damage, interval, duration, critical rate and buff
// value by kind). One type serves the owned skill records and the spawns: a
// record's table is the one its skill slot hands to every spawn; a spawn may
// carry none (a null table, which every reader tests).
#include "client/data/skill_args.h"
