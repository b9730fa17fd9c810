#pragma once
// The in-house JSON library: nodes, collections, text reading and writing.
#include "foundation/json/j_array.h"
#include "foundation/json/j_collection.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_ref.h"
#include "foundation/json/j_token.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/lexer.h"
