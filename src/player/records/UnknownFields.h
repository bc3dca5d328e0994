#pragma once

#include "engine/base/Json.h"

/// The fields of a stored record or entry that this version of the game does not know, as they
/// were read. A newer version may have added them, so they are written back with the rest, and
/// going back to this version loses nothing.
using UnknownFields = Json::Object;
