#pragma once
#include "core/base/Rotina.h"
