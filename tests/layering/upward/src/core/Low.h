#pragma once

#include "service/High.h"
