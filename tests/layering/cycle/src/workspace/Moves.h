#pragma once

#include "upload/Check.h"
