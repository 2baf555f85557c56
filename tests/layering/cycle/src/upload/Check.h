#pragma once

#include "workspace/Moves.h"
